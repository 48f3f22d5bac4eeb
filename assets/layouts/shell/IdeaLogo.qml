import Kit

// What the keypad hides: a bulb lights up above the maker's name.
Item {
    id: logo

    // The home screen plays it from 1 to `frames`.
    readonly property int frames: 90
    property int frame: 1
    readonly property real lit: 1 - Math.pow(1 - frame / frames, 3)

    width: 200
    height: 200

    Repeater {
        model: 7

        Item {
            x: 100; y: 70
            rotation: -105 + index * 35
            opacity: logo.lit

            Box { x: -2; y: -36 - 32 * logo.lit; width: 4; height: 18; radius: 2; color: Theme.bright }
        }
    }
    Art { x: 45; y: 30; width: 110; height: 110; source: "bulb"; opacity: 0.3 + 0.7 * logo.lit }
    Label {
        y: 146; width: 200
        align: Qt.AlignHCenter
        text: "un’idea"; color: Theme.quiet
        opacity: logo.lit
    }
    Label {
        y: 164; width: 200
        align: Qt.AlignHCenter
        text: "BRUMETTA"; size: 24; bold: true; spacing: 1; color: Theme.brass
        opacity: logo.lit
    }
}
