import Kit

// Eight segments that drain over 800 frames. The one that is draining lights up, and has faded by its frame 100.
Item {
    id: ring

    property int frame: 1
    readonly property bool urgent: frame >= 600

    width: 40
    height: width

    Repeater {
        model: 8

        Arc {
            id: segment

            readonly property int frame: Math.floor(ring.frame / 100) === index ? Math.max(1, ring.frame % 100) : 100
            readonly property real spent: Math.max(0, Math.min((ring.frame - 1) / 799 * 8 - index, 1))

            objectName: "a_" + index
            anchors.fill: parent
            from: 45 * index + 3; sweep: 39; thickness: width / 5; rounded: false
            color: Theme.edge

            Arc {
                anchors.fill: parent
                from: segment.from + segment.sweep * segment.spent; sweep: segment.sweep * (1 - segment.spent)
                thickness: segment.thickness; rounded: false
                color: Qt.lighter(ring.urgent ? Theme.wrong : Theme.bright, 1.4 - 0.004 * segment.frame)
            }
        }
    }
}
