import Kit

// A pill with a word on it. A screen has one main button at most.
Box {
    id: button

    property alias text: label.text
    property alias icon: icon.name
    property bool main: false
    // Dark words would vanish on a main button that is dimmed.
    property color ink: main && opacity > 0.5 ? Theme.ink : Theme.cream

    width: 296
    height: 42
    radius: height / 2
    color: main ? Theme.bright : Theme.raised
    borderColor: Theme.edge
    borderWidth: main ? 0 : 1

    Row {
        anchors.centerIn: parent
        spacing: 7

        Icon {
            id: icon
            y: (button.height - height) / 2
            width: 17
            visible: name !== ""
            color: button.ink
        }
        Label {
            id: label
            height: button.height
            size: button.main ? 14 : 13; bold: button.main; medium: true
            color: button.ink
        }
    }
}
