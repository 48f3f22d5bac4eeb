import Kit

// A header with a line under its title.
Header {
    property alias text: title.text
    property alias textName: title.objectName
    property alias caption: caption.text
    property alias captionName: caption.objectName

    Label { id: title; x: 52; y: 7; width: 216; height: 22; align: Qt.AlignHCenter; size: 17; minSize: 12; bold: true }
    Label { id: caption; x: 52; y: 29; width: 216; height: 14; align: Qt.AlignHCenter; size: 10; color: Theme.quiet }
}
