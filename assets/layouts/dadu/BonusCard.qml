import Kit

Item {
    Item {
        objectName: "testi_mc"
        width: 320; height: ground.y + ground.height

        Panel {
            id: ground
            objectName: "mySfondo_mc"
            x: 12; y: 7; width: 296; height: Math.max(72, limit.y + limit.height + 1)
            color: Theme.raised; borderColor: Theme.edge
        }
        Box {
            id: medal

            // The bonus's code; for speed, "velocita_" and the level.
            property string frame
            readonly property int speed: frame.startsWith("velocita_") ? Number(frame.slice(9)) : 0
            readonly property color tint: speed > 0 ? Theme.keys[3] : frame === "esatte" ? Theme.keys[2]
                : frame === "partite_settimanali" ? Theme.keys[1] : frame === "serie" ? Theme.keys[0] : Theme.keys[4]

            objectName: "icone_mc"
            x: 22; y: ground.y + (ground.height - height) / 2; width: 52; height: width; radius: 26
            color: Qt.lighter(tint, 1.18); shade: tint

            Arc { anchors.fill: parent; anchors.margins: 3; thickness: 1; color: "#5017191D" }
            Icon {
                x: 26 - width / 2; y: number.text ? 8 : medal.speed > 0 ? 9 : 12
                width: number.text ? 16 : medal.speed > 0 ? 25 : 28
                color: Theme.ink
                name: medal.speed > 0 ? "bolt" : medal.frame === "esatte" ? "tick"
                    : medal.frame === "partite_settimanali" ? "calendar" : medal.frame === "serie" ? "flame" : "gift"
            }
            Label {
                id: number
                objectName: "n_txt"
                x: 9; y: 23; width: 34; height: 21
                align: Qt.AlignHCenter
                size: 17; minSize: 10; bold: true; color: Theme.ink
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 37; spacing: 2

                Repeater {
                    model: Math.max(0, Math.min(medal.speed, 4))
                    Box { width: 5; height: 5; radius: 2.5; color: Theme.ink }
                }
            }
        }
        Label { objectName: "titolo_txt"; x: 84; y: 14; width: 210 - points.width; height: 19; size: 14; minSize: 11; bold: true; color: "white" }
        Label { id: points; objectName: "punti_txt"; x: 299 - width; y: 14; height: 19; size: 11; bold: true; color: Theme.bright }
        Label { id: goal; objectName: "obiettivo_txt"; x: 84; y: 35; width: 215; wrap: true; size: 11; medium: true; color: "white" }
        Label {
            id: limit
            objectName: "limite_txt"
            x: 84; y: goal.y + goal.height + 4; width: 215
            wrap: true; size: 10
        }
    }
}
