import Kit

// One panel of the result's pop-up.
Panel {
    property alias art: art.source
    property alias title: title.text
    property alias titleColor: title.color
    property alias text: text.text

    anchors.centerIn: parent
    width: 280; height: 332; radius: 20
    borderColor: Theme.edge

    Art { id: art; x: 40; y: 20; width: 200; height: 150 }
    Label { id: title; y: 178; width: 280; align: Qt.AlignHCenter; size: 28; bold: true }
    Label { id: text; x: 14; y: 220; width: 252; height: 40; align: Qt.AlignHCenter; valign: Qt.AlignTop; size: 14; wrap: true }
    Button { x: 18; y: 272; width: 244; main: true; text: "CONTINUA" }
}
