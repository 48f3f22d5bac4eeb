import Kit

// A member's card beside a few words. Where there is little room, only the words under the heading stay.
Item {
    id: invitation

    property alias heading: heading.text
    property alias text: words.text
    readonly property bool roomy: height >= 62

    x: 12
    width: 296

    Art {
        id: card
        y: (parent.height - height) / 2
        width: height * 150 / 110; height: Math.min(parent.height * 0.78, 100)
        visible: invitation.roomy
        source: "member-card"
    }
    Column {
        x: invitation.roomy ? card.width + 10 : 0
        y: (parent.height - height) / 2
        width: parent.width - x
        spacing: 3

        Label { id: heading; width: parent.width; visible: invitation.roomy; size: 17; bold: true; color: Theme.bright }
        Label {
            id: words
            width: parent.width
            align: invitation.roomy ? Qt.AlignLeft : Qt.AlignHCenter
            size: 12; wrap: true
        }
    }
}
