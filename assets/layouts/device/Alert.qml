import Kit

Sheet {
    objectName: "alert"

    Label { objectName: "title"; width: parent.width; size: 17; bold: true; color: Theme.brass }
    Label { objectName: "message"; width: parent.width; size: 14; wrap: true }
    Item { width: 1; height: 1 }
    Button { objectName: "ok"; width: parent.width; main: true; text: "OK" }
}
