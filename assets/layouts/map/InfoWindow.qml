import Kit

// In pixels, as the font sizes of its text are. The middle of its lower edge is the tip of the tail.
Item {
    readonly property real unit: Stage.scale

    width: balloon.width
    height: balloon.height + 8 * unit

    Box { y: 2 * unit; width: balloon.width; height: balloon.height; radius: balloon.radius; color: "#40000000" }
    Box {
        id: balloon
        width: text.width + 44 * unit; height: Math.max(text.height + 20 * unit, 40 * unit)
        radius: Theme.corner * unit
        color: Theme.slate
        borderColor: Theme.brass; borderWidth: unit
    }
    Item {
        objectName: "tail"
        y: balloon.height - 1.5 * unit

        Art { x: -width / 2; width: 18 * unit; height: 10 * unit; source: "map-tail" }
    }
    // Given a width when the text must wrap.
    Item { objectName: "column"; onWidthChanged: text.width = width }
    Label {
        id: text
        objectName: "info_txt"
        x: 12 * unit; y: 10 * unit
        size: 13 * unit
    }
    Item {
        objectName: "close"
        x: balloon.width - width; width: 40 * unit; height: width

        Icon { x: 15 * unit; y: 11 * unit; width: 15 * unit; name: "cross"; color: Theme.quiet }
    }
}
