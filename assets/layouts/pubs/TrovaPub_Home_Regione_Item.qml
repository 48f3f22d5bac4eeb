import Kit

Item {
    id: row

    // "playing", or "waiting" while it holds no evenings.
    property var frame: "playing"

    width: 320
    height: 77

    Panel {
        objectName: "testi_mc"
        x: 12; y: 3; width: 296; height: 74

        Box {
            x: 10; y: 18; width: 38; height: 38; radius: 19
            color: Theme.raised; borderColor: Theme.edge

            Label { objectName: "provincia_txt"; x: 3; width: 32; height: 38; align: Qt.AlignHCenter; minSize: 10; bold: true; color: Theme.brass }
        }
        Label { objectName: "nome_txt"; x: 58; y: 8; width: 212; height: 20; size: 14; minSize: 12; bold: true }
        Label { objectName: "indirizzo_txt"; x: 58; y: 28; width: 214; height: 17; size: 11; minSize: 10; color: Theme.quiet }
        Label { objectName: "telefono_txt"; x: 58; y: 47; width: days.x - 62; height: 18; size: 11; minSize: 10; color: Theme.quiet }
        Box {
            id: days
            x: 286 - width; y: 47; width: Math.min(124, 18 + 6 * when.text.length); height: 18; radius: 9
            color: row.frame === "playing" ? Theme.display : Theme.raised

            Label {
                id: when
                objectName: "giorni_txt"
                x: 4; width: days.width - 8; height: 18
                align: Qt.AlignHCenter
                size: 10; minSize: 8; bold: true
                color: row.frame === "playing" ? Theme.displayInk : Theme.quiet
            }
        }
        Icon { x: 272; y: 20; width: 16; name: "right"; color: Theme.quiet }
    }
}
