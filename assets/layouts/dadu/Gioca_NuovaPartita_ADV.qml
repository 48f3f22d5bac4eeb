import Kit

Page {
    id: page

    // 1 an advert, 2 neither advert nor note, 3 a note
    property int frame: 1

    Header {
        inset: 108
        title: ["Pubblicità", "Pausa", "Lo sapevi?"][page.frame - 1]

        HomeKey { objectName: "keyboard_mc" }
        // Far from the thumb, which has just been on the answers.
        Item {
            objectName: "chiudi_partita_mc"

            readonly property Item face: giveUp

            x: 216; y: 3; width: 100; height: 44

            Button { id: giveUp; x: 4; y: 6; width: 88; height: 32; text: "Abbandona" }
        }
    }
    Item {
        id: card
        x: (320 - width) / 2; y: (52 + next.y - height) / 2
        width: Math.min(296, next.y - 72)
        // Adverts are square.
        height: page.frame === 1 ? width : Math.min(next.y - 72, 440)

        Box { y: 4; width: card.width; height: card.height; radius: 16; color: "#60000000" }
        Panel { anchors.fill: parent; radius: 16; visible: page.frame !== 3 }
        Item {
            objectName: "image_mc"
            anchors.fill: parent
            visible: page.frame === 1

            Picture { objectName: "target_mc"; anchors.fill: parent; radius: 16; fill: Picture.Stretch }
        }
        Item {
            anchors.fill: parent
            visible: page.frame === 2

            Wordmark { x: (card.width - width) / 2; y: card.height / 2 - 74; size: 36 }
            Repeater {
                model: 5

                Box { x: card.width / 2 - 41 + 18 * index; y: card.height / 2 + 10; width: 10; height: 10; radius: 5; color: Theme.keys[index] }
            }
            Label {
                y: card.height / 2 + 40; width: card.width
                align: Qt.AlignHCenter
                text: "Riprendi fiato: il tempo è fermo."; color: Theme.quiet
            }
        }
        Paper {
            anchors.fill: parent
            visible: page.frame === 3
            radius: 16

            Box {
                id: badge
                x: (card.width - width) / 2; y: 24 + (card.height - card.width) / 3; width: 72; height: 72; radius: 36
                color: Theme.slate

                Art { x: 11; y: 10; width: 50; height: 50; source: "bulb" }
            }
            Label {
                objectName: "approfondimento_txt"
                x: 20; y: badge.y + 80; width: card.width - 40; height: card.height - y - badge.y
                align: Qt.AlignHCenter
                size: card.height > 380 ? 20 : 18; minSize: 9; medium: true; wrap: true; color: Theme.ink
            }
        }
    }
    Button {
        id: next
        objectName: "chiudi_adv_mc"
        x: 12; y: page.height - Theme.bannerHeight - height - 12 - 18 * page.tall
        height: 46 + 6 * page.tall
        main: true; text: "CONTINUA"
    }
}
