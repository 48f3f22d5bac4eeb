import Kit

// The top of a pub's card: who it is, how to reach it, and the tabs.
Box {
    width: 320
    height: 164
    color: Theme.slate

    Label { objectName: "nomepub_txt"; x: 52; width: 216; height: 50; align: Qt.AlignHCenter; size: 17; minSize: 12; bold: true }
    HelpKey { objectName: "myHelpIcon_mc" }
    Box {
        objectName: "photo_mc"
        x: 12; y: 50; width: 64; height: 64; radius: Theme.corner
        color: Theme.raised; borderColor: Theme.edge

        Icon { x: 16; y: 16; width: 32; name: "mug"; color: Theme.brass; visible: !logo.ready }
        Picture { id: logo; objectName: "target_mc"; width: 54; height: 54; radius: 6 }
    }
    Label { objectName: "indirizzo_txt"; x: 86; y: 48; width: 222; height: 30; size: 12; minSize: 10; wrap: true; color: Theme.quiet }
    Item {
        objectName: "telefono_mc"
        x: 86; y: 76; width: Math.min(222, 54 + 8 * number.text.length); height: 42
        visible: number.text !== ""

        Box { y: 6; width: parent.width; height: 32; radius: 16; color: Theme.bright }
        Icon { x: 14; y: 14; width: 16; name: "phone"; color: Theme.ink }
        Label { id: number; objectName: "telefono_da_chiamare_txt"; x: 37; y: 6; width: parent.width - 47; height: 32; size: 14; minSize: 10; bold: true; color: Theme.ink }
    }
    Box { y: 162; width: 320; height: 2; color: Theme.brass }
    Repeater {
        model: [["photo", "Foto"], ["info", "Note"], ["map", "Mappa"], ["trophy", "Classifica"], ["star", "Vota"]]

        Item {
            objectName: "a" + index
            x: 5 + index * 62; y: 119; width: 62; height: 45

            Item {
                id: tab

                // 2 while its panel shows.
                property int frame: 1
                readonly property color ink: frame === 2 ? Theme.bright : Theme.quiet

                objectName: "b" + index
                width: 62; height: 45

                Icon { x: 22; y: 4; width: 18; name: modelData[0]; color: tab.ink }
                Label { y: 23; width: 62; height: 15; align: Qt.AlignHCenter; text: modelData[1]; size: 11; medium: true; color: tab.ink }
                Box { x: 7; y: 40; width: 48; height: 5; radius: 2.5; color: Theme.bright; visible: tab.frame === 2 }
            }
        }
    }
}
