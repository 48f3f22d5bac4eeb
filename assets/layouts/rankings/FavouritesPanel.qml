import Kit

RankingPanel {
    id: panel

    // Whether the screen's own key stands at the top left.
    property bool backShown

    Viewer {
        objectName: "myViewer_mc"
        emptyIcon: "star"; emptyText: "Nessun preferito in gara.\nTocca la stella accanto a un giocatore per seguirlo."
    }
    Item {
        objectName: "UI2_mc"
        width: 320; height: 103

        Heading {
            text: "Preferiti"; caption: "Classifica settimanale"

            HelpKey { objectName: "myHelpIcon_mc" }
        }
        Link {
            objectName: "nazionale_mc"
            x: 12; y: 60; text: "Classifica nazionale"

            Icon { x: 13; y: 11; width: 18; name: "trophy"; color: Theme.brass }
        }
        Key {
            objectName: "nazionale_cerchio_mc"
            x: panel.backShown ? 10 : 6; y: panel.backShown ? 58 : 3
            diameter: panel.backShown ? 28 : 32
            text: panel.backShown ? "" : "B"; icon: panel.backShown ? "trophy" : ""
        }

        Item { objectName: "mySelezionaSettimana" }
        ClassificheMobileSettimanali_TuaPosizioneAttuale { objectName: "tuaPosizioneAttuale_mc" }
    }
}
