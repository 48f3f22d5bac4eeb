import Kit

Item {
    id: votes

    // "closed" when the player cannot vote.
    property var frame: "open"
    readonly property real heading: height > 340 ? 40 : 24
    readonly property real line: Math.min(66, (height - heading - (height > 340 ? 26 : 12)) / 7)

    width: 320

    Panel {
        x: 12; y: votes.height > 340 ? 12 : 6; width: 296; height: votes.heading + 7 * votes.line

        Label { objectName: "voti_txt"; x: 10; room: 84; height: votes.heading; size: 12; whole: true; bold: true; color: Theme.brass }
        Label {
            x: 94; width: 200; height: votes.heading
            align: Qt.AlignHCenter
            text: votes.frame === "open" ? "Tocca le stelle per votare" : "Per votare serve un account"
            size: 11; color: Theme.quiet
        }
        Repeater {
            model: [["cucina", "Cucina"], ["impiantovideo", "Impianto video"], ["servizio", "Servizio"], ["audio", "Audio"],
                    ["prezzi", "Prezzi"], ["presentatore", "Presentatore"], ["tecnico", "Tecnico"]]

            Item {
                y: votes.heading + index * votes.line; width: 296; height: votes.line

                Box { x: 10; width: 276; height: 1; color: Theme.raised }
                Label { x: 10; y: votes.line / 2 - 16; height: 17; text: modelData[1]; size: 12; medium: true }
                Label { x: 10; y: votes.line / 2 + 1; height: 14; text: "media"; size: 10; color: Theme.quiet }
                Stars { objectName: "media_" + modelData[0] + "_mc"; x: 41; y: votes.line / 2 + 3; step: 10; size: 10; color: Theme.brass }
                Stars { objectName: modelData[0]; x: 94; height: votes.line; opacity: votes.frame === "open" ? 1 : 0.35 }
            }
        }
    }
}
