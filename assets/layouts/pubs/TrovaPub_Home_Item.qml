import Kit

Item {
    width: 320
    height: 44

    Item {
        objectName: "testi_mc"

        Icon { x: 24; y: 12; name: "pin"; color: Theme.brass }
        Label { objectName: "regione_txt"; x: 52; width: 180; height: 44; size: 14; minSize: 12; medium: true }
        Box {
            x: 274 - width; y: 11; width: Math.max(30, count.width + 16); height: 22; radius: 11
            color: Theme.raised

            Label { id: count; objectName: "nregione_txt"; x: (parent.width - width) / 2; height: 22; size: 12; bold: true; color: Theme.bright }
        }
        Icon { x: 282; y: 14; width: 16; name: "right"; color: Theme.quiet }
        Box { objectName: "linea_mc"; x: 24; y: 44; width: 272; height: 1; color: Theme.raised }
    }
}
