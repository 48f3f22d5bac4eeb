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

    Label {
        id: value
        x: suffix.visible ? -suffix.width / 2 : 0; width: parent.width; height: figure.size * 1.25
        align: Qt.AlignHCenter
        size: figure.size; minSize: 11; bold: true; color: figure.color
    }
    Label { id: digits; visible: false; text: suffix.visible ? value.text : ""; size: figure.size; bold: true }
    Label {
        id: suffix
        x: value.x + (value.width + digits.width) / 2; height: value.height
        visible: text !== "" && value.text !== ""
        size: figure.size; bold: true; color: figure.color
    }
    Label {
        anchors.fill: value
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
