import Kit

Card {
    id: row

    // 1 national, 2 among the favourites
    property int frame: 1

    component Place: Label {
        x: 16; width: 38; height: 44
        align: Qt.AlignHCenter; size: 15; bold: true
        color: parseInt(text) <= 3 ? Theme.bright : Theme.quiet
    }

    body: 44

    Box { objectName: "mySfondo_mc"; x: 12; width: 296; height: 44; radius: 10; color: "#D89A30" }

    Place { objectName: "posizione_txt"; visible: row.frame === 1 }
    Place { objectName: "posizione1_txt"; visible: row.frame === 2 }
    Label { objectName: "nickname_txt"; x: 60; y: row.frame === 1 ? 6 : 13; width: 138; height: 18; medium: true }
    Label { id: games; objectName: "partite_txt"; x: 60; y: 24; height: 14; visible: row.frame === 1; size: 10; color: Theme.quiet }
    Label {
        x: 63 + games.width; y: 24; width: 60; height: 14
        visible: row.frame === 1
        text: games.text === "1" ? "partita" : "partite"; size: 10; color: Theme.quiet
    }
    Label { objectName: "punti_txt"; x: 200; width: 66; height: 44; align: Qt.AlignRight; size: 14; minSize: 10; bold: true; color: Theme.brass }
    Item {
        objectName: "preferiti_mc"
        x: 264; width: 44; height: 44

        Icon { x: 12; y: 11; width: 21; name: "star"; color: Theme.bright }
    }
}
