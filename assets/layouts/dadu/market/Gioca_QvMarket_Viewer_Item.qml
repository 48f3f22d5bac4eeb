import Kit
import ".."

Item {
    id: card

    // 2 for a sponsor's pack.
    property int frame: 1

    Item {
        objectName: "testi_mc"
        width: 320; height: 130

        Panel {
            x: 12; width: 296; height: 126
            borderColor: card.frame === 2 ? Theme.brass : Theme.raised

            PackPicture { x: 9; y: 9; width: 108 }
            Label { objectName: "titolo_txt"; x: 127; y: 9; width: 161; height: 22; size: 15; minSize: 12; bold: true }
            Label {
                objectName: "descrizione_txt"
                x: 127; y: 32; width: 161; height: 60
                valign: Qt.AlignTop; size: 12; minSize: 10; wrap: true; color: Theme.quiet
            }
            PriceTag { x: 127; y: 95 }
            Label {
                x: 218; y: 95; width: 52; height: 22
                visible: card.frame === 2
                align: Qt.AlignRight; size: 10; bold: true; color: Theme.brass
                text: "SPONSOR"
            }
            Icon { x: 273; y: 98; width: 16; name: "right"; color: Theme.brass }
        }
    }
}
