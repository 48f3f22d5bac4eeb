import Kit
import ".."

Item {
    Item {
        objectName: "UI_mc"

        Wood { objectName: "background_legno_mc" }
        Viewer { objectName: "myViewer_mc"; emptyIcon: "bag"; emptyText: "Per ora non ci sono pacchetti." }
        // No declared size, and nothing drawn between the two bars: the list lies there.
        Item {
            objectName: "UI2_mc"

            Header { objectName: "header_mc"; title: "Market" }
            Footer {
                objectName: "footer_mc"
                height: 36

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4

                    Label {
                        height: 38; size: 12; color: Theme.quiet
                        text: date.text ? "Catalogo aggiornato al" : "Pacchetti di domande a tema"
                    }
                    Label { id: date; objectName: "data_acquisto_txt"; height: 38; size: 12; bold: true; color: Theme.brass }
                }
            }
        }
    }
    Item {
        objectName: "UI2_mc"

        Wood { objectName: "background_legno_mc" }
        Page {
            objectName: "UI2_mc"

            Header { title: "Pacchetto" }
            Panel {
                id: panel
                x: 12; y: 64; width: 296; height: install.y - 12 - y

                Item {
                    id: item
                    objectName: "item_mc"
                    width: 296; height: picture.height + 70

                    Item {
                        objectName: "testi_mc"

                        PackPicture { id: picture; x: 148 - width / 2; y: 14; width: Math.min(268, panel.height - 160) }
                        Label {
                            objectName: "titolo_txt"
                            x: 14; y: picture.height + 22; width: 268; height: 26
                            align: Qt.AlignHCenter; size: 19; minSize: 13; bold: true
                        }
                        Label {
                            objectName: "numero_domande_txt"
                            y: picture.height + 48; width: 296; height: 18
                            align: Qt.AlignHCenter; bold: true; color: Theme.brass
                        }
                    }
                }
                Label {
                    objectName: "descrizione_txt"
                    x: 14; y: item.height; width: 268; height: parent.height - y - 10
                    align: Qt.AlignHCenter; size: height > 120 ? 16 : 13; minSize: 10; wrap: true; color: Theme.quiet
                }
            }
            InstallButton { id: install; objectName: "installa_mc"; x: 12; y: footer.y - 12 - height }
            Footer {
                id: footer
                objectName: "footer_mc"

                Key { objectName: "indietro_mc"; x: 6; y: 5; icon: "left" }
                Label { x: 52; y: 2; width: 216; height: 50; align: Qt.AlignHCenter; size: 12; color: Theme.quiet; text: "Sfoglia i pacchetti" }
                Key { objectName: "avanti_mc"; x: 270; y: 5; icon: "right" }
            }
        }
    }
    // Scaled from the stage's corner, so that the key keeps its place.
    Item { objectName: "myBack_btn"; width: 50; height: 48; BackKey {} }
}
