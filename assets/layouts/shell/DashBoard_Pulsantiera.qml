import Kit

// The teams' answer keypad. It is scaled to the stage's width less 30 pixels; its right end is left to the icons.
Item {
    id: keypad

    readonly property real stageHeight: Stage.height * Stage.scale * width / (320 * Stage.scale - 30)
    // What a stage taller than the reference has to spare.
    readonly property real spare: Math.max(0, Math.min(height - 466, 220))

    width: 290
    height: stageHeight - 14

    Box { x: 122; y: -220; width: 8; height: 200; color: "#0E0F12"; borderColor: Theme.raised }
    Box { x: body.x + 3; y: body.y + 6; width: body.width; height: body.height; radius: body.radius; color: "#60000000" }
    Box {
        id: body
        x: 10; y: -36; width: 232; height: keypad.height - y; radius: 36
        color: "#30353E"; shade: "#1C1F24"; borderColor: Theme.edge
    }

    Wordmark { x: 126 - width / 2; y: 20 + keypad.spare * 0.14; size: 24 + keypad.spare / 36 }

    Box {
        id: screen
        x: 34; y: 72 + keypad.spare * 0.26; width: 184; height: 62 + keypad.spare * 0.1; radius: 13
        color: "#0C0D0F"

        Box { anchors { fill: parent; margins: 6 } radius: 8; color: Theme.display; shade: "#A9C588" }
        Label {
            objectName: "selettore_txt"
            anchors.fill: parent
            align: Qt.AlignHCenter
            size: 30; bold: true; color: Theme.displayInk
        }
    }

    // Each button is given its section's title.
    Repeater {
        model: ["La sfida della settimana", "Dove si gioca dal vivo", "Giocatori e squadre", "Le foto delle serate",
                "Le ultime notizie"]

        Box {
            objectName: "ABCDE"[index]
            x: 28; y: screen.y + screen.height + 18 + keypad.spare * 0.1 + index * (58 + keypad.spare * 0.105)
            width: 196; height: 50 + keypad.spare * 0.04; radius: height / 2
            color: Theme.slate

            Key { x: 4; y: 3; diameter: parent.height - 7; tint: index; text: parent.objectName }
            Label { objectName: "titolo_txt"; x: parent.height + 5; y: parent.height / 2 - 17; size: 14; bold: true }
            Label { x: parent.height + 5; y: parent.height / 2 + 1; text: modelData; size: 11; color: Theme.quiet }
        }
    }
}
