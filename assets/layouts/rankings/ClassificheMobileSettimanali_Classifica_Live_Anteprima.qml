import Kit

// The sponsor preview. The wood behind it and the key at its top left are its owner's.
Page {
    id: preview

    // 1 live, 2 live in a region, 3 the pubs of Italy, 4 of another country, 5 of a region
    property int frame: 1
    // What a tall stage has to spare.
    readonly property real slack: height - 480

    Heading {
        text: preview.frame === 1 ? "Classifiche Live" : preview.frame === 3 ? "ITALIA" : ""
        caption: ["Le squadre dei pub", "Classifica regionale"][preview.frame - 1] ?? "Trova Pub"

        HeadingTitle { objectName: "nazione_txt"; visible: preview.frame === 4 }
        HeadingTitle { objectName: "regione_txt"; visible: preview.frame === 2 || preview.frame === 5 }
        HelpKey { objectName: "myHelpIcon_mc" }
    }

    Panel {
        id: card
        x: 12; y: 62 + preview.slack * 0.38
        width: 296; height: 354 + preview.slack * 0.24
        radius: 14

        Label {
            y: 3; width: parent.width; height: image.y - 4
            align: Qt.AlignHCenter
            text: "CON IL SOSTEGNO DI"; size: 10; medium: true; spacing: 2; color: Theme.brass
        }
        Box {
            id: image
            objectName: "image_mc"
            x: 8; y: 32 + preview.slack * 0.1; width: 280; height: 280
            radius: 8; color: picture.ready ? "transparent" : Theme.raised

            Picture {
                id: picture
                objectName: "target_mc"
                y: (parent.height - height) / 2
                width: parent.width
                height: preview.frame === 3 && ready ? width * implicitHeight / implicitWidth : parent.height
                radius: 8
            }
            Notice { objectName: "loading_mc"; x: 20; y: 96; text: "Caricamento…" }
        }
        Label {
            objectName: "titolo_txt"
            x: 12; y: image.y + image.height; width: 272; height: card.height - y
            align: Qt.AlignHCenter; size: 16; minSize: 12; bold: true
        }
    }

    Button { objectName: "prosegui_mc"; x: 12; y: preview.height - 54 - preview.slack * 0.06; main: true; text: "PROSEGUI" }
}
