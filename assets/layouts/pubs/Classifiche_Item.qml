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
            id: place
            objectName: "posizione_txt"
            x: Math.max(4, 25 - width / 2); room: 42; height: 40
            size: 15; whole: true; bold: true
            color: row.frame <= 3 ? Theme.bright : Theme.quiet
        }
        Label {
            objectName: "nome_squadra_txt"
            x: Math.max(50, place.x + place.width + 4); width: Math.min(166, points.x - x - 4); height: 40
            minSize: 11; medium: true
        }
        Label { id: points; objectName: "punti_squadra_txt"; x: 284 - width; room: 64; height: 40; size: 14; whole: true; bold: true; color: Theme.brass }
    }
}
