import Kit

// A pill that leads to another page. Its left end is left free for a round key.
Item {
    id: link

    property alias text: label.text
    property bool main: false
    property bool arrow: true

    width: 296
    height: 40

    Box { y: 1; width: link.width; height: 38; radius: 19; color: link.main ? Theme.bright : Theme.slate }
    Label {
        id: label
        x: link.arrow ? 44 : 38; width: link.width - x - 6; height: 40
        size: link.arrow ? 13 : 11; medium: true; bold: link.main
        color: link.main ? Theme.ink : Theme.cream
    }
    Icon { x: link.width - 28; y: 12; width: 16; visible: link.arrow; name: "right"; color: label.color }
}
