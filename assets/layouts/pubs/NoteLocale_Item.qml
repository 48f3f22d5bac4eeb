import Kit

Item {
    width: 320
    height: notes.height + 70

    Panel {
        x: 12; y: 6; width: 296; height: parent.height - 12

        Icon { x: 14; y: 13; name: "mug"; color: Theme.brass }
        Label { x: 40; y: 13; height: 22; text: "IL LOCALE SI PRESENTA"; size: 11; bold: true; spacing: 0.6; color: Theme.brass }
        Label { id: notes; objectName: "testo_txt"; x: 14; y: 43; width: 268; wrap: true; size: 14 }
    }
}
