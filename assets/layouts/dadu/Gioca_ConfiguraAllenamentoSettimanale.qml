import Kit

Item {
    // How many questions of one kind the game will have.
    component Tile: Panel {
        property alias field: count.field
        property alias caption: count.caption
        readonly property bool refused: isNaN(Number(count.text))

        width: 94
        borderColor: refused ? Theme.wrong : Theme.edge

        Figure {
            id: count
            x: 10; y: (parent.height - height) / 2; width: parent.width - 20
            size: 22; color: parent.refused ? Theme.wrong : Theme.cream
        }
    }

    Wood { objectName: "background_legno_mc" }
    Page {
        id: page

        readonly property bool refused: seen.refused || unseen.refused

        objectName: "UI_mc"

        Header {
            title: "Sfida settimanale"

            BackKey { objectName: "myBack_btn" }
            HelpKey { objectName: "help_mc" }
        }
        DialFace {
            id: face
            x: 160 - width / 2
            y: Math.round((52 + seen.y + 34 * (1 - page.tall) - height) / 2)
            radius: Math.round(88 + 36 * page.tall)
            // The dial stands on its head.
            angle: Math.atan2(-(handle.x + handle.width / 2), handle.y + handle.height / 2) * 180 / Math.PI
            glow: page.refused ? Theme.wrong : Theme.bright

            Column {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -8

                Label {
                    width: 150; height: 18; align: Qt.AlignHCenter
                    size: 12 + 2 * page.tall; color: Theme.quiet
                    text: "Risposta esatta"
                }
                Label {
                    objectName: "valore_risposta_esatta_txt"
                    width: 150; height: size * 1.2; align: Qt.AlignHCenter
                    size: 42 + 14 * page.tall; bold: true
                    color: page.refused ? Theme.quiet : Theme.bright
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 3

                    Label { height: 18; size: 11 + 2 * page.tall; color: Theme.quiet; text: "partita da" }
                    Label { objectName: "partita_da_txt"; height: 18; size: 11 + 2 * page.tall; bold: true }
                    Label { height: 18; size: 11 + 2 * page.tall; color: Theme.quiet; text: "domande" }
                }
            }
        }
        Item { objectName: "cerchio_centrale_mc"; anchors.fill: face; anchors.margins: face.rim }
        Tile {
            id: seen
            x: 12; y: panel.y - Theme.gap - height; height: 52 + 14 * page.tall
            field: "domande_proprio_archivio_txt"; caption: "già viste"
        }
        Tile {
            id: unseen
            x: 214; y: seen.y; height: seen.height
            field: "domande_totali_txt"; caption: "inedite"
        }
        Label {
            x: 110; y: seen.y + 25 * (1 - page.tall); width: 100; height: seen.y + seen.height - y
            align: Qt.AlignHCenter; wrap: true
            size: 10; medium: true
            text: unseen.refused ? "Altre inedite ti aspettano nel Market"
                : seen.refused ? "Aggiungi domande inedite" : "Gira la manopola per dosare le inedite"
        }
        Item {
            objectName: "knob"

            Item {
                id: handle
                objectName: "selettore_domande_mc"
                width: 56; height: width

                Item {
                    anchors.fill: parent
                    rotation: 180

                    Box { x: 11; y: 13.5; width: 34; height: width; radius: 17; color: "#80000000" }
                    Box { x: 11; y: 11; width: 34; height: width; radius: 17; color: "#FFFCF4"; shade: "#D9CDB4" }
                    Row {
                        anchors.centerIn: parent
                        rotation: face.angle
                        spacing: 3

                        Repeater {
                            model: 3
                            Box { width: 2; height: 14; radius: 1; color: "#A2957C" }
                        }
                    }
                }
            }
        }
        Item {
            id: panel

            readonly property real pad: 8 + 8 * page.tall

            objectName: "myPanelStatistiche_mc"
            x: 12; y: page.height - height - 10 - 8 * page.tall
            width: 296; height: play.y + play.height

            Panel { id: week; width: 296; height: 105 + 23 * page.tall }
            Figure { x: 4; y: panel.pad; width: 96; size: 19; field: "posizioneInClassifica_txt"; suffix: "°"; caption: "in classifica" }
            Figure { x: 100; y: panel.pad; width: 96; size: 19; field: "partiteGiocate_txt"; caption: "partite giocate" }
            Figure { x: 196; y: panel.pad; width: 96; size: 19; field: "domande_inedite_txt"; caption: "inedite rimaste" }
            Row {
                x: 9; y: week.height - 40 - 9 - 3 * page.tall
                spacing: Theme.gap

                Button { objectName: "myOnPosizione_mc"; width: 135; height: 40; icon: "trophy"; text: "Classifica" }
                Button { objectName: "myBonusPoint_mc"; width: 135; height: 40; icon: "gift"; text: "Bonus" }
            }
            Button {
                id: play
                objectName: "myGiocaBottone_mc"
                y: week.height + 9 + 5 * page.tall; height: 44 + 6 * page.tall
                main: true; icon: "play"; text: "GIOCA"
            }
        }
    }
}
