import Kit

// A dialog of the device: a card in the middle of the dimmed stage.
Page {
    default property alias content: column.data

    Box { anchors { fill: parent; margins: -2 } color: Theme.scrim }
    Panel {
        anchors.centerIn: parent
        width: 280; height: column.height + 36; radius: 16
        borderColor: Theme.edge

        Column { id: column; x: 18; y: 18; width: 244; spacing: 10 }
    }
}
