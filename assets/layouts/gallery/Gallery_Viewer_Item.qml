import Kit

Item {
    id: row

    // "details" or "picture"
    property var frame: "details"

    width: 320
    height: card.height + 4

    Panel {
        id: card
        x: 12; width: 296
        height: row.frame === "details" ? texts.y + texts.height : ground.height + 11
    }
    Box {
        id: ground
        objectName: "sfondoimmagine_mc"
        x: 17.5; y: 5.5; width: 285; height: 200
        radius: 6
        color: Theme.raised

        Icon { anchors.centerIn: parent; width: 36; name: "photo"; color: "#6B7280"; visible: !picture.ready }
        Picture { id: picture; objectName: "target_mc"; anchors.fill: parent; radius: 6; fill: Picture.Fit }
    }
    Item {
        id: texts
        objectName: "testi_mc"
        x: 24; y: ground.y + ground.height + 9
        width: 272; height: rule.y + 27

        Label { id: description; objectName: "descrizione_txt"; width: parent.width; wrap: true }
        Box {
            id: rule
            objectName: "linea_mc"
            y: description.text ? description.height + 7 : 0
            width: parent.width; height: 1
            color: Theme.edge
        }
        Label { y: rule.y + 1; width: 160; height: 25; size: 11; color: Theme.quiet; text: date.text ? "Pubblicata il" : "" }
        Label {
            id: date
            objectName: "pubblicata_il_txt"
            x: parent.width - width; y: rule.y + 1; width: 100; height: 25
            align: Qt.AlignRight
            size: 11; medium: true; color: Theme.brass
        }
    }
}
