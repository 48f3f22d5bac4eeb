import Kit

Box {
    id: tag

    // 1 free, 2 with a text: the price, or that the pack is the player's.
    property int frame: 1
    readonly property bool owned: price.text === "ACQUISTATO"

    objectName: "modalita_acquisto_mc"
    // A long price widens the tag instead of being cut.
    width: owned ? 90 : frame === 2 ? Math.max(64, price.width + 14) : 64
    height: 22
    radius: 11
    color: owned ? Theme.raised : frame === 1 ? Theme.right : Theme.bright

    Label {
        anchors.fill: parent
        visible: tag.frame === 1
        align: Qt.AlignHCenter; size: 11; bold: true; color: Theme.ink
        text: "GRATIS"
    }
    Label {
        id: price
        objectName: "prezzo_txt"
        x: (tag.width - width) / 2; room: tag.owned ? 86 : 50; height: parent.height
        visible: tag.frame === 2
        size: 11; whole: true; bold: true; color: tag.owned ? Theme.right : Theme.ink
    }
}
