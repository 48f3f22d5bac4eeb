import Kit

// A pub's card. It is not scaled: its lists and its map count in pixels.
Item {
    id: card

    readonly property real below: Math.floor(header.height * Stage.scale)

    width: 320 * Stage.scale
    height: Stage.height * Stage.scale

    Viewer { objectName: "myGalleryViewer_mc"; y: card.below; emptyIcon: "photo"; emptyText: "Nessuna foto da mostrare." }
    Viewer { objectName: "note_mc"; y: card.below; emptyIcon: "mug"; emptyText: "Il locale non ha lasciato note." }
    Viewer {
        objectName: "myTrovaPub_Home_Regione_Item_SchedaLocale_Classifiche_mc"
        y: card.below + Math.floor(month.height * Stage.scale)
        emptyIcon: "trophy"; emptyText: "Nessuna squadra ha ancora giocato qui questo mese."
    }
    Item {
        id: month
        objectName: "classifica_locale_ui_mc"
        y: card.below; width: 320; height: 40

        Label { objectName: "classificalocale_data_txt"; x: 22; y: 4; width: 200; height: 34; size: 15; bold: true }
        Label { x: 230; y: 6; width: 66; height: 32; align: Qt.AlignRight; text: "PUNTI"; size: 10; bold: true; spacing: 0.6; color: Theme.brass }
    }
    VotaLocale { objectName: "vota_mc"; y: card.below; height: Stage.height - header.height }
    Item {
        id: map

        // 2 when the pub has no position.
        property int frame: 1

        objectName: "target_map_mc"
        y: card.below; width: card.width; height: card.height - y
        clip: true

        Notice {
            objectName: "senza_posizione_mc"
            x: (map.width - width) / 2; y: map.height * 0.45 - height / 2
            scale: Stage.scale
            visible: map.frame === 2
            icon: "pin"; text: "La posizione del locale non è nota."
        }
    }
    CardHeader { id: header; objectName: "UI2_mc" }
}
