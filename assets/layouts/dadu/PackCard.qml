import Kit

Item {
    id: card

    readonly property bool ticked: check.frame === 2

    component Count: Figure { width: 58; size: 16; captionSize: 10 }

    Item {
        objectName: "testi_mc"
        width: 320; height: ground.height + Theme.gap - 5 / Stage.scale

        Panel {
            id: ground
            x: 12; width: 296; height: rule.y + 53
            borderColor: card.ticked ? Theme.bright : Theme.raised
            borderWidth: card.ticked ? 1.5 : 1
        }
        PackPicture { id: picture; x: 24; y: 12; width: 72; visible: !archive.visible }
        Art {
            id: archive
            objectName: "Gioca_Tematica_Icone_CulturaGenerale"
            anchors.fill: picture
            visible: false
            source: "dadu/archive"
        }
        Label { id: title; objectName: "titolo_txt"; x: 106; y: 11; width: 192; wrap: true; size: 14; bold: true }
        Label {
            id: description
            objectName: "descrizione_postAcquisto_txt"
            x: 106; y: title.y + title.height + 3; width: 192
            wrap: true; size: 11; color: Theme.quiet
        }
        Box {
            id: rule
            x: 24; y: Math.max(84, description.y + description.height) + 10; width: 272; height: 1
            color: Theme.raised
        }
        Count { x: 20; y: rule.y + 9; field: "domande_totali_txt"; caption: "domande" }
        Count { x: 78; y: rule.y + 9; field: "domande_inedite_txt"; caption: "inedite" }
        Count { x: 136; y: rule.y + 9; field: "domande_estratte_txt"; caption: "già viste" }
        Item {
            id: check

            property int frame: 1

            objectName: "check_mc"
            x: 194; y: rule.y; width: 114; height: 53

            Box {
                x: 8; y: 10; width: 94; height: 34; radius: 17
                color: card.ticked ? "#3A301C" : Theme.raised
                borderColor: card.ticked ? Theme.bright : Theme.edge

                Box {
                    x: 6; y: 6; width: 22; height: width; radius: 11
                    color: card.ticked ? Theme.bright : Theme.slate
                    borderColor: Theme.quiet; borderWidth: card.ticked ? 0 : 1.5

                    Icon { x: 3; y: 3; width: 16; visible: card.ticked; name: "tick"; color: Theme.ink }
                }
                Label {
                    x: 37; width: 52; height: 34
                    medium: true
                    text: card.ticked ? "Scelto" : "Scegli"
                    color: card.ticked ? Theme.bright : Theme.cream
                }
            }
        }
    }
}
