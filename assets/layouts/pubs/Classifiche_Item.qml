import Kit

Item {
    id: row

    // The team's position.
    property int frame: 1

    width: 320
    height: 43

    Panel {
        objectName: "testi_mc"
        x: 12; width: 296; height: 40

        Label {
            objectName: "posizione_txt"
            x: 4; width: 42; height: 40
            align: Qt.AlignHCenter
            size: 15; bold: true
            color: row.frame <= 3 ? Theme.bright : Theme.quiet
        }
        Label { objectName: "nome_squadra_txt"; x: 50; width: 166; height: 40; minSize: 11; medium: true }
        Label { objectName: "punti_squadra_txt"; x: 220; width: 64; height: 40; align: Qt.AlignRight; size: 14; minSize: 10; bold: true; color: Theme.brass }
    }
}
