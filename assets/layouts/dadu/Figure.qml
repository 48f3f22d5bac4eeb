import Kit

// A figure over its caption; a dash stands in until it is known.
Item {
    id: figure

    property alias field: value.objectName
    property alias text: value.text
    property alias suffix: suffix.text
    property alias caption: caption.text
    property alias captionSize: caption.size
    property alias icon: icon.name
    property color color: Theme.brass
    property int size: 18

    height: size * 1.25 + 16

    // Centred with its suffix, clear of what stands beside the figure.
    Label {
        id: value
        x: (figure.width - width - (suffix.visible ? suffix.width : 0)) / 2
        room: figure.width - 8 - (suffix.visible ? figure.size * 0.45 : 0); height: figure.size * 1.25
        size: figure.size; whole: true; bold: true; color: figure.color
    }
    Label {
        id: suffix
        x: value.x + value.width; height: value.height
        visible: text !== "" && value.text !== ""
        size: value.shownSize; bold: true; color: figure.color
    }
    Label {
        width: figure.width; height: value.height
        visible: value.text === ""
        align: Qt.AlignHCenter
        text: "–"; size: figure.size; bold: true; color: Theme.quiet
    }
    Row {
        x: (figure.width - width) / 2; y: value.height + 1
        spacing: 3

        Icon { id: icon; y: 1; width: 12; visible: name !== ""; color: figure.color }
        Label { id: caption; size: 11; color: Theme.quiet }
    }
}
