import Kit

// The app's name.
Item {
    property int size: 24

    width: size * 5.4
    height: size * 1.9

    Label {
        width: parent.width; height: parent.size * 1.2
        align: Qt.AlignHCenter
        text: "QUORVO"; size: parent.size; bold: true; spacing: 0.5
        color: Theme.brass
    }
    Label {
        y: parent.size * 1.2; width: parent.width; height: parent.size * 0.7
        align: Qt.AlignHCenter
        text: "MOBILE"; size: Math.max(10, parent.size * 0.38); medium: true; spacing: parent.size / 8
        color: Theme.quiet
    }
}
