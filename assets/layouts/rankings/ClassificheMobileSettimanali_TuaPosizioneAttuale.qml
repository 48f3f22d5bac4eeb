import Kit

Footer {
    id: footer

    readonly property bool ranked: place.text !== ""

    Row {
        x: 34 - width / 2; y: 2

        Label { id: place; objectName: "posizione_txt"; height: 50; size: 18; bold: true; color: Theme.bright }
        Label { height: 50; visible: footer.ranked; text: "°"; size: place.size; bold: true; color: Theme.bright }
    }
    Icon { x: 23; y: 16; width: 22; visible: !footer.ranked; name: "user"; color: Theme.brass }
    Label {
        objectName: "nickname_txt"
        x: 60; y: footer.ranked ? 9 : 18; width: footer.ranked ? 156 : 240; height: 18
        text: "La tua posizione"; bold: footer.ranked; medium: true
    }
    Row {
        x: 60; y: 28
        spacing: 4

        Label { objectName: "categoria_txt"; height: 15; size: 11; color: Theme.quiet }
        Label { height: 15; visible: footer.ranked; text: "·"; size: 11; color: Theme.quiet }
        Label { objectName: "percentuale_categoria_txt"; width: 70; height: 15; size: 11; color: Theme.quiet }
    }
    Label { objectName: "punti_txt"; x: 216; y: 9; width: 72; height: 19; align: Qt.AlignRight; size: 15; minSize: 11; bold: true; color: Theme.brass }
    Label { x: 216; y: 28; width: 72; height: 15; visible: footer.ranked; align: Qt.AlignRight; text: "di media"; size: 10; color: Theme.quiet }
    Icon { x: 294; y: 19; width: 16; visible: footer.ranked; name: "right"; color: Theme.quiet }
}
