import Kit

// The screen dims the network that is not selected; the selected one is the main button.
Button {
    y: 10
    width: 144
    height: 40
    main: opacity === 1
    ink: main ? Theme.ink : "white"
}
