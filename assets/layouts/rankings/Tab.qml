import Kit

// A category of players.
Item {
    id: tab

    // 1 released, 2 pressed
    property int frame: 1
    property alias text: label.text

    width: 60
    height: 40

    Box { x: 2; y: 5; width: 56; height: 30; radius: 15; color: tab.frame === 2 ? Theme.bright : Theme.slate }
    Label {
        id: label
        anchors.fill: parent
        align: Qt.AlignHCenter; size: 10; medium: true; bold: tab.frame === 2
        color: tab.frame === 2 ? Theme.ink : Theme.cream
    }
}
