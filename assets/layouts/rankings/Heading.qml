import Kit

// A header with a line under its title.
Header {
    property alias text: title.text
    property alias textName: title.objectName
    property alias caption: caption.text
    property alias captionName: caption.objectName

    HeadingTitle { id: title }
    Label { id: caption; x: 52; y: 29; width: 216; height: 14; align: Qt.AlignHCenter; size: 10; color: Theme.quiet }
}
