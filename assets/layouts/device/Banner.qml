import Kit

Box {
    objectName: "banner"
    width: 320; height: Theme.bannerHeight
    color: Theme.slate

    Box { width: 320; height: 1; color: Theme.edge }
    Repeater {
        model: 5

        Box { x: 16 + index * 11; y: 21; width: 8; height: 8; radius: 4; color: Theme.keys[index] }
    }
    Label { x: 82; y: 9; text: "Quorvo Live"; size: 14; bold: true; color: Theme.brass }
    Label { x: 82; y: 27; text: "Ogni settimana, in squadra, nel tuo pub"; size: 11; color: Theme.quiet }
}
