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
        x: 14; y: row.season ? 2 : 0; width: 34; height: 48
        align: Qt.AlignHCenter; size: 15; bold: true
        color: text.length === 1 && text < "4" ? Theme.bright : Theme.quiet
    }
    Avatar { x: 49; y: row.season ? 8 : 6 }
    Label { objectName: "nickname_txt"; x: 94; y: row.season ? 8 : 15; width: 150; height: 18; minSize: 11; medium: true }
    Label {
        objectName: "punti_txt"
        x: 246; y: row.season ? 8 : 15; width: 50; height: 18
        align: Qt.AlignRight; size: 14; minSize: 10; bold: true; color: Theme.brass
    }
    Item {
        visible: row.season

        Label { objectName: "regione_txt"; x: 94; y: 28; width: 130; height: 15; size: 11; color: "#BDB3A2" }
        Label { objectName: "partite_txt"; x: 226; y: 28; width: 37; height: 15; align: Qt.AlignRight; size: 10; color: "#BDB3A2" }
        Label { x: 262; y: 28; width: 34; height: 15; align: Qt.AlignRight; text: "partite"; size: 10; color: "#BDB3A2" }
    }
}
