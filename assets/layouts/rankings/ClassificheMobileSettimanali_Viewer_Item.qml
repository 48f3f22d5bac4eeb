import Kit

Card {
    id: row

    // 1 national, 2 among the favourites
    property int frame: 1
    readonly property Item place: frame === 1 ? national : favourite

    // Centred in its room; a longer place starts at the room's left and pushes the nickname on.
    component Place: Label {
        x: 16 + Math.max(0, (38 - width) / 2); room: 38; height: 44
        size: 15; bold: true; whole: true
        color: parseInt(text) <= 3 ? Theme.bright : Theme.quiet
    }

    body: 44

    Box { objectName: "mySfondo_mc"; x: 12; width: 296; height: 44; radius: 10; color: "#D89A30" }

    Place { id: national; objectName: "posizione_txt"; visible: row.frame === 1 }
    Place { id: favourite; objectName: "posizione1_txt"; visible: row.frame === 2 }
    Label {
        id: nickname
        objectName: "nickname_txt"
        x: Math.max(60, row.place.x + row.place.width + 6)
        y: row.frame === 1 ? 6 : 13; width: points.x - x - 4; height: 18; medium: true
    }
    Label { id: games; objectName: "partite_txt"; x: nickname.x; y: 24; height: 14; visible: row.frame === 1; size: 10; whole: true; color: Theme.quiet }
    Label {
        x: games.x + games.width + 3; y: 24; height: 14
        visible: row.frame === 1
        text: games.text === "1" ? "partita" : "partite"; size: 10; color: Theme.quiet
    }
    Label { id: points; objectName: "punti_txt"; x: 262 - width; room: 62; height: 44; size: 14; whole: true; bold: true; color: Theme.brass }
    Item {
        objectName: "preferiti_mc"
        x: 264; width: 44; height: 44

        Icon { x: 12; y: 11; width: 21; name: "star"; color: Theme.bright }
    }
}
