import Kit

// A round key of the keypad, with a letter or an icon. Its press area is larger than its picture.
Item {
    id: key

    property alias text: letter.text
    property alias icon: icon.name
    // 0 to 4 for the coloured keys A to E.
    property int tint: -1
    property real diameter: 32
    readonly property Item face: face

    width: Math.max(diameter, 44)
    height: width

    Box {
        x: face.x; y: face.y + 2
        width: face.width; height: face.height; radius: face.radius
        color: "#70000000"
    }
    Box {
        id: face
        x: (key.width - width) / 2; y: (key.height - height) / 2
        width: key.diameter; height: width; radius: width / 2
        color: key.tint < 0 ? "#555B66" : Qt.lighter(Theme.keys[key.tint], 1.14)
        shade: key.tint < 0 ? "#22252B" : Theme.keys[key.tint]

        Label {
            id: letter
            anchors.fill: parent
            align: Qt.AlignHCenter
            size: key.diameter * 0.46; bold: true
            color: key.tint < 0 ? Theme.cream : Theme.ink
        }
        Icon {
            id: icon
            x: (face.width - width) / 2; y: x
            width: key.diameter * 0.56
            color: letter.color
        }
    }
}
