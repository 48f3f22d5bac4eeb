import Kit

// Leads to the other gallery. Its press area is as high as the header.
Item {
    property alias text: pill.text
    property alias icon: pill.icon

    x: 226
    width: 94
    height: 50

    Button { id: pill; y: 9; width: 86; height: 32; ink: Theme.bright }
}
