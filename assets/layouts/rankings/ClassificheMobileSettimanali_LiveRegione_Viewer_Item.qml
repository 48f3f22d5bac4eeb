import Kit

// A region has up to 150 of these, all built at once: it is kept light.
Item {
    id: row

    // 1 in a region, 3 in the hall of fame
    property int frame: 1
    readonly property bool season: frame === 3

    width: 320
    height: season ? 54 : 53

    Panel { x: 12; width: 296; height: row.season ? 52 : 48 }
    Label {
        objectName: "posizione_txt"
        x: 31 - width / 2; y: row.season ? 2 : 0; room: 34; height: 48
        size: 15; whole: true; bold: true
        color: text.length === 1 && text < "4" ? Theme.bright : Theme.quiet
    }
    Avatar { x: 49; y: row.season ? 8 : 6 }
    Label { objectName: "nickname_txt"; x: 94; y: row.season ? 8 : 15; width: Math.min(150, points.x - x - 4); height: 18; minSize: 11; medium: true }
    Label {
        id: points
        objectName: "punti_txt"
        x: 296 - width; y: row.season ? 8 : 15; room: 50; height: 18
        size: 14; whole: true; bold: true; color: Theme.brass
    }
    Item {
        visible: row.season

        Label { objectName: "regione_txt"; x: 94; y: 28; width: Math.min(130, games.x - x - 4); height: 15; size: 11; color: "#BDB3A2" }
        Label { id: games; objectName: "partite_txt"; x: 263 - width; y: 28; room: 37; height: 15; size: 10; whole: true; color: "#BDB3A2" }
        Label { x: 262; y: 28; width: 34; height: 15; align: Qt.AlignRight; text: "partite"; size: 10; color: "#BDB3A2" }
    }
}
