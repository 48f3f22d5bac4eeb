import Kit

// Says that there is nothing to show or, without an icon, that it is on its way.
Item {
    property alias text: label.text
    property alias icon: icon.name

    width: 240
    height: 104

    Spinner { x: 102; y: 10; visible: icon.name === "" }
    Icon { id: icon; x: 98; y: 6; width: 44; color: Theme.brass }
    Label {
        id: label
        y: 58; width: parent.width; height: 52
        align: Qt.AlignHCenter; valign: Qt.AlignTop
        wrap: true; medium: true
    }
}
