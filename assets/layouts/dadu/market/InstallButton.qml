import Kit

Button {
    // 1 install, 2 installed, 3 installing, 4 failed.
    property int frame: 1

    main: frame === 1
    text: ["INSTALLA", "Installato", "Installazione in corso…", "Installazione non riuscita"][frame - 1]
    icon: ["download", "tick", "clock", "cross"][frame - 1]
    ink: [Theme.ink, Theme.right, Theme.cream, Theme.wrong][frame - 1]
    color: main ? Theme.bright : Theme.slate
}
