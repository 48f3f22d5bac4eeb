import Kit

Item {
    Page {
        id: page

        readonly property real gap: 8 + 4 * tall
        readonly property bool sending: publish.opacity < 1

        objectName: "UI2_mc"

        Header {
            title: "Fine partita"

            BackKey { objectName: "esci_mc" }
            HelpKey { objectName: "help_mc" }
        }

        Panel {
            id: game
            x: 12; y: 52 + page.gap; width: 296; height: counts.y - y - page.gap

            Item {
                id: score
                y: (rule.y - height) / 2; width: 296; height: 78 + 14 * page.tall

                Label {
                    width: 296
                    align: Qt.AlignHCenter
                    text: "PUNTI PARTITA"; size: 11; medium: true; spacing: 1.5; color: Theme.brass
                }
                Label {
                    id: points
                    objectName: "punti_partita_txt"
                    x: 12; y: 16; width: 272; height: score.height - y
                    align: Qt.AlignHCenter
                    size: 46 + 10 * page.tall; minSize: 24; bold: true; color: Theme.bright
                }
                Item {
                    id: outcome

                    // Why the last publish failed: 1 the connection, 2 the session, which has ended
                    property int frame: 1

                    objectName: "esito_mc"
                    y: 16 + (points.height - 54) / 2
                    visible: points.text === ""

                    Spinner { x: 133; y: 4; width: 30; visible: page.sending }
                    Icon {
                        x: 132; y: 3; width: 32
                        visible: !page.sending
                        name: publish.frame === 3 ? "info" : "trophy"; color: publish.frame === 3 ? Theme.wrong : Theme.bright
                    }
                    Label {
                        y: 41; width: 296
                        align: Qt.AlignHCenter
                        text: page.sending ? "Invio in corso…"
                            : publish.frame === 3 ? ["Invio non riuscito: controlla la connessione.",
                                                     "Invio non riuscito: il tuo accesso è scaduto."][outcome.frame - 1]
                            : "Pubblica la partita per scoprire quanto vale."
                    }
                }
            }
            Box { id: rule; x: 16; y: game.height - 54 - 22 * page.tall; width: 264; height: 1; color: Theme.raised }
            Row {
                x: 8; y: (rule.y + game.height - height) / 2

                Figure { width: 140; size: 18 + 3 * page.tall; field: "tempo_totale_txt"; caption: "tempo totale"; icon: "clock" }
                Figure { width: 140; size: 18 + 3 * page.tall; field: "bonus_partita_txt"; caption: "bonus partita"; icon: "gift" }
            }
        }

        Row {
            id: counts
            x: 12; y: week.y - height - page.gap
            spacing: 7

            Repeater {
                model: [["indovinate_txt", "esatte", "tick", Theme.right], ["errate_txt", "errate", "cross", Theme.wrong],
                        ["astenute_txt", "non date", "minus", Theme.cream]]

                Panel {
                    width: 94; height: 56 + 24 * page.tall

                    Figure {
                        y: (parent.height - height) / 2; width: 94; size: 21 + 5 * page.tall
                        field: modelData[0]; caption: modelData[1]; icon: modelData[2]; color: modelData[3]
                    }
                }
            }
        }

        Panel {
            id: week
            x: 12; y: publish.y - height - page.gap; width: 296; height: 126 + 48 * page.tall

            Label {
                y: 9 + 7 * page.tall; width: 296
                align: Qt.AlignHCenter
                text: "LA TUA SETTIMANA"; size: 11; medium: true; spacing: 1.5; color: Theme.brass
            }
            Row {
                x: 6; y: 30 + 22 * page.tall

                Figure { width: 90; field: "miglior_punteggio_txt"; caption: "miglior partita"; color: Theme.cream }
                Label { width: 12; height: 22; align: Qt.AlignHCenter; text: "+"; size: 15; color: Theme.quiet }
                Figure { width: 78; field: "totale_bonus_partite"; caption: "bonus"; color: Theme.cream }
                Label { width: 12; height: 22; align: Qt.AlignHCenter; text: "="; size: 15; color: Theme.quiet }
                Figure { width: 92; field: "punti_classifica_txt"; caption: "in classifica"; color: Theme.bright }
            }
            Row {
                x: 10; y: week.height - 49 - 5 * page.tall
                spacing: 8

                Button { objectName: "classifica_mc"; width: 134; height: 40; icon: "trophy"; text: "Classifica" }
                Button { objectName: "bonus_point_mc"; width: 134; height: 40; icon: "gift"; text: "Bonus" }
            }
        }

        Button {
            id: publish

            // 1 to publish, 2 published, 3 failed
            property int frame: 1

            objectName: "myGioca_NuovaPartita_ConclusioneSettimanale_PubblicaESalva_mc"
            x: 12; y: page.height - height - 10 - 8 * page.tall; height: 44 + 8 * page.tall
            main: frame !== 2
            ink: !main ? Theme.right : opacity > 0.5 ? Theme.ink : Theme.cream
            icon: ["", "tick", "refresh"][frame - 1]
            text: ["PUBBLICA E SALVA", "Partita pubblicata", "RIPROVA"][frame - 1]
        }
    }
}
