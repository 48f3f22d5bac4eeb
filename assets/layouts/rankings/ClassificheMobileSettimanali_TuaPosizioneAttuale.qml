import Kit

Footer {
    id: footer

    readonly property bool ranked: place.text !== ""
    // The category and the percentage share the line under the nickname, up to the points' caption.
    readonly property real line: average.x - 6 - nickname.x
    // Both at the caption size when they do not fit at their own.
    readonly property int lineSize: measure.width + 2 * 4 <= line ? 11 : 10

    // The place with its sign.
    Row {
        id: placed
        objectName: "posto_mc"
        x: 34 - width / 2; y: 2

        Label { id: place; objectName: "posizione_txt"; room: 36; height: 50; size: 18; whole: true; bold: true; color: Theme.bright }
        Label { height: 50; visible: footer.ranked; text: "°"; size: place.shownSize; bold: true; color: Theme.bright }
    }
    Icon { x: 23; y: 16; width: 22; visible: !footer.ranked; name: "user"; color: Theme.brass }
    Label {
        id: nickname
        objectName: "nickname_txt"
        x: footer.ranked ? Math.max(60, placed.x + placed.width + 6) : 60; y: footer.ranked ? 9 : 18
        width: footer.ranked ? points.x - x - 6 : 240; height: 18
        text: "La tua posizione"; bold: footer.ranked; medium: true
    }
    Label { id: measure; visible: false; text: category.text + "·" + percent.text; size: 11 }
    Row {
        x: nickname.x; y: 28
        spacing: 4

        // A name: it yields to the percentage.
        Label {
            id: category
            objectName: "categoria_txt"
            room: footer.line - percent.width - dot.width - 8; height: 15
            size: footer.lineSize; color: Theme.quiet
        }
        Label { id: dot; height: 15; visible: footer.ranked; text: "·"; size: footer.lineSize; color: Theme.quiet }
        Label {
            id: percent
            objectName: "percentuale_categoria_txt"
            room: footer.line - 48; height: 15
            size: footer.lineSize; whole: true; color: Theme.quiet
        }
    }
    Label { id: points; objectName: "punti_txt"; x: 288 - width; y: 9; room: 72; height: 19; size: 15; whole: true; bold: true; color: Theme.brass }
    Label { id: average; x: 288 - width; y: 28; height: 15; visible: footer.ranked; text: "di media"; size: 10; color: Theme.quiet }
    Icon { x: 294; y: 19; width: 16; visible: footer.ranked; name: "right"; color: Theme.quiet }
}
