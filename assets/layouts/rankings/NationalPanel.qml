import Kit

RankingPanel {
    Viewer { objectName: "myViewer_mc"; emptyIcon: "user"; emptyText: "Nessun giocatore da mostrare." }
    Item {
        objectName: "UI2_mc"
        width: 320; height: 138

        Heading {
            textName: "titolo_txt"; text: "Classifica"
            captionName: "nome_classifica_txt"; caption: "Classifica settimanale"

            // Back to the live page, which is where the player has come from whenever the screen's own key is away.
            BackKey { objectName: "live_mc" }
            HelpKey { objectName: "myHelpIcon_mc" }
        }
        Row {
            x: 10; y: 55

            Tab { objectName: "cat0"; text: "Esord." }
            Tab { objectName: "cat1"; text: "Appass." }
            Tab { objectName: "cat2"; text: "Esperti" }
            Tab { objectName: "cat3"; text: "Profess." }
            Tab { objectName: "cat4"; text: "Campioni" }
        }

        Input { objectName: "trova_txt"; x: 12; y: 95; width: 156; radius: 20; inset: 38; placeholder: "Cerca nickname" }
        Item {
            objectName: "trova_mc"
            x: 128; y: 95; width: 40; height: 40

            Icon { x: 9; y: 11; width: 18; name: "search"; color: Theme.ink }
        }
        Link { objectName: "preferiti_mc"; x: 173; y: 95; width: 91; text: "Preferiti"; arrow: false }
        Key { objectName: "preferiti_cerchio_mc"; x: 172; y: 95; width: 40; diameter: 28; tint: 3; icon: "star" }
        Item {
            objectName: "live_cerchio_mc"
            x: 268; y: 95; width: 40; height: 40

            Box { x: 1; y: 1; width: 38; height: 38; radius: 19; color: Theme.slate; borderColor: Theme.wrong; borderWidth: 1.5 }
            Label { anchors.fill: parent; align: Qt.AlignHCenter; text: "LIVE"; size: 10; bold: true }
        }

        Item { objectName: "mySelezionaSettimana" }
        ClassificheMobileSettimanali_TuaPosizioneAttuale { objectName: "tuaPosizioneAttuale_mc" }
    }
}
