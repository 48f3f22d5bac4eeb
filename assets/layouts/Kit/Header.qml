import Kit

// The bar at the top of a screen. The keys are put in by the screen, which names them.
Box {
    property alias title: title.text
    property alias titleName: title.objectName
    // Left free for keys on each side of the title.
    property int inset: 52

    width: 320
    height: 52
    color: Theme.slate

    Label {
        id: title
        x: parent.inset; width: 320 - 2 * x; height: 50
        align: Qt.AlignHCenter
        size: 17; minSize: 12; bold: true
    }
    Box { y: 50; width: 320; height: 2; color: Theme.brass }
}
