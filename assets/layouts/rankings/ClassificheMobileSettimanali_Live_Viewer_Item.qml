import Kit

Card {
    body: 54

    Item {
        objectName: "bandiera_mc"
        x: 12; width: 296; height: 54

        Box { anchors.fill: parent; radius: 10; color: "#4A391D"; shade: "#2A2318"; borderColor: Theme.bright }
        // A long count of games takes the flag's place, and the words stay whole.
        readonly property bool tight: 79 + title.width + 4 > games.x - x

        Art { x: 56; y: 11; width: 17; height: 12; visible: !parent.tight; source: "flag" }
        Label { id: title; x: parent.tight ? 56 : 79; y: 9; height: 16; text: "CAMPIONE NAZIONALE"; size: 10; bold: true; spacing: 0.4; color: Theme.bright }
    }
    Avatar { x: 19; y: 7; width: 40 }

    Label { objectName: "regione_txt"; x: 68; y: 9; width: Math.min(168, games.x - x - 4); height: 16; size: 11; medium: true; color: Theme.brass }
    Label { objectName: "nickname_txt"; x: 68; y: 26; width: Math.min(172, games.x - x - 2); height: 19; size: 14; minSize: 12; medium: true }
    Label { id: games; objectName: "partite_txt"; x: Math.min(263 - width / 2, 284 - width); y: 10; room: 42; height: 19; size: 14; whole: true; bold: true }
    Label { x: games.x + (games.width - width) / 2; y: 29; width: 42; height: 14; align: Qt.AlignHCenter; text: games.text === "1" ? "partita" : "partite"; size: 10; color: Theme.quiet }
    Icon { x: 286; y: 19; width: 16; name: "right"; color: Theme.quiet }
}
