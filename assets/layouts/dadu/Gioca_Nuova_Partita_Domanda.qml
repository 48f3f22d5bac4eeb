import Kit

Page {
    id: page

    readonly property real floor: height - Theme.bannerHeight
    readonly property real gap: 5 + 4 * tall
    readonly property real rowHeight: 43 + 15 * tall

    function rowY(index) { return floor - 3 - (5 - index) * (rowHeight + gap) }

    Item {
        objectName: "myPulsantieraDemo_mc"
        width: 56; height: page.floor

        Box { x: -20; y: 9; width: 76; height: page.floor - 10; radius: 20; color: "#60000000" }
        Box {
            x: -20; y: 6; width: 74; height: page.floor - 9; radius: 20
            color: "#30353E"; shade: "#1C1F24"; borderColor: Theme.edge
        }
        Box {
            x: 3; y: stats.y + (stats.height - height) / 2 + 2; width: 46; height: 34; radius: 8
            color: "#0C0D0F"

            Box { anchors { fill: parent; margins: 3 } radius: 5; color: Theme.display; shade: "#A9C588" }
            Label {
                objectName: "tempo_txt"
                anchors { fill: parent; margins: 4 }
                align: Qt.AlignHCenter
                size: 16; minSize: 9; bold: true; color: Theme.displayInk
            }
        }
        Label {
            x: 26 - width / 2; y: card.y + (card.height - height) / 2; width: 110; height: 20
            rotation: -90
            align: Qt.AlignHCenter
            text: "QUORVO"; size: 15; bold: true; spacing: 3; color: Theme.brass
        }
        Repeater {
            model: 5

            Key {
                objectName: "ABCDE"[index] + "_mc"
                y: page.rowY(index) - 1; width: 52; height: page.rowHeight
                diameter: 36 + 5 * page.tall; tint: index; text: "ABCDE"[index]
            }
        }
    }

    Item {
        objectName: "UI_mc"
        x: 61; width: 252; height: page.floor

        Panel {
            id: stats
            objectName: "statistiche_mc"
            y: 6; width: parent.width; height: 52 + 10 * page.tall

            Item {
                y: (stats.height - 36) / 2

                Label { x: 11; text: "Quesito"; size: 10; color: Theme.quiet }
                Label { objectName: "quesito_txt"; x: 11; y: 14; width: 52; size: 17; minSize: 12; bold: true; color: Theme.brass }
                Label { x: 69; text: "Tempo"; size: 10; color: Theme.quiet }
                Label { objectName: "tempo_partita_txt"; x: 69; y: 14; width: 66; size: 17; minSize: 12; bold: true; color: Theme.brass }
            }
            Label {
                objectName: "countdown_txt"
                x: 136; width: ring.x - x - 6; height: parent.height
                align: Qt.AlignRight
                size: 22; minSize: 12; bold: true; color: ring.urgent ? Theme.wrong : Theme.cream
            }
            CountdownRing {
                id: ring
                objectName: "countdown_grafico_mc"
                x: parent.width - width - 7; y: (parent.height - height) / 2; width: 40 + 4 * page.tall
            }
        }
        Box { y: card.y + 3; width: card.width; height: card.height; radius: card.radius; color: "#60000000" }
        Paper {
            id: card
            objectName: "mySchermo_mc"
            y: stats.y + stats.height + page.gap + 1; width: parent.width; height: page.rowY(0) - y - page.gap - 3
            radius: 12

            Label {
                objectName: "testo_domanda_txt"
                anchors { fill: parent; margins: 12; topMargin: 6 + 12 * page.tall; bottomMargin: 6 + 12 * page.tall }
                align: Qt.AlignHCenter
                size: 17 + 3 * page.tall; minSize: 9; medium: true; wrap: true; whole: true; color: Theme.ink
            }
        }
        Repeater {
            model: 5

            Gioca_NuovaPartita_Risposta {
                objectName: "ABCDE"[index]
                y: page.rowY(index); width: 252; height: page.rowHeight
                tint: Theme.keys[index]; size: 15 + page.tall
            }
        }
    }
}
