import Kit

Sheet {
    objectName: "progress"

    Label { objectName: "title"; width: parent.width; size: 17; bold: true; color: Theme.brass }
    Row {
        spacing: 14

        Spinner {}
        Label { objectName: "message"; width: 190; height: 36; size: 14; wrap: true }
    }
}
