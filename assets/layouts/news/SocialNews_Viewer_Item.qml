import Kit

Item {
    id: row

    // 1 a post, 2 a video
    property int frame: 1
    readonly property bool video: frame === 2

    Item {
        objectName: "testi_mc"
        width: 320; height: card.y + card.height

        Panel {
            id: card
            objectName: "mySfondo_mc"
            x: 12; y: 7; width: 296
            height: Math.max(text.height + 24, 80)
        }
        Box {
            x: 24; anchors.verticalCenter: card.verticalCenter
            width: 34; height: 34; radius: 17
            color: Theme.raised
            visible: !row.video

            Icon { anchors.centerIn: parent; width: 18; name: "post"; color: Theme.brass }
        }
        Box {
            x: 22; anchors.verticalCenter: card.verticalCenter
            width: 100
            height: thumbnail.ready ? Math.min(100 * thumbnail.implicitHeight / thumbnail.implicitWidth, card.height - 12) : 60
            radius: 6
            color: Theme.raised
            visible: row.video

            Picture { id: thumbnail; objectName: "target_mc"; anchors.fill: parent; radius: 6; fill: Picture.Cover }
            Box {
                x: 4; y: parent.height - 26
                width: 22; height: 22; radius: 11
                color: Theme.bright

                Icon { x: 3.5; y: 4; width: 14; name: "play"; color: Theme.ink }
            }
        }
        Label {
            id: text
            objectName: "testo_txt"
            x: row.video ? 132 : 69; y: card.y + (card.height - height) / 2
            width: 297 - x
            wrap: true
        }
    }
}
