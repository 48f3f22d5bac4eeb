import Kit

Item {
    Item {
        objectName: "myInizializzazionePartitaInCorso_mc"
        width: 320; height: 170

        Panel { x: 20; width: 280; height: parent.height; radius: 22; borderColor: Theme.brass }
        Label {
            y: 24; width: 320
            align: Qt.AlignHCenter
            text: "SFIDA SETTIMANALE"; size: 11; medium: true; spacing: 2; color: Theme.brass
        }
        Label { y: 44; width: 320; align: Qt.AlignHCenter; text: "Si comincia!"; size: 32; bold: true }
        Repeater {
            model: 5

            Key { x: 46 + 46 * index; y: 102; diameter: 36; tint: index; text: "ABCDE"[index] }
        }
    }
}
