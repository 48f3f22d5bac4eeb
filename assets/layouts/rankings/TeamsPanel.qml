import Kit

RankingPanel {
    Viewer { objectName: "myViewer_mc"; emptyIcon: "trophy"; emptyText: "Nessuna squadra ha ancora giocato." }
    Viewer { objectName: "myViewerFinder_mc"; emptyIcon: "search"; emptyText: "Nessuna squadra con questo nome." }
    Item {
        id: header

        // 1 a region, 2 the hall of fame
        property int frame: 1

        objectName: "UI2_mc"
        width: 320; height: 100

        Heading {
            visible: header.frame === 1
            textName: "regione_txt"; caption: "Classifica live del mese"

            BackKey { objectName: "classifica_nazionale_mobile_mc" }
        }
        Heading { visible: header.frame === 2; text: "Albo d’oro"; caption: "Le migliori squadre della stagione" }
        HelpKey { objectName: "myHelpIcon_mc" }

        Input {
            id: search
            objectName: "trova_txt"
            x: 12; y: 60; radius: 20; inset: 40; placeholder: "Cerca una squadra"

            Icon { x: 265; y: 11; width: 18; name: "search"; color: Theme.ink }
        }

        // Takes the counts' place under a region.
        Footer {
            height: counts.height

            Label {
                y: 2; width: 320; height: parent.height - 2
                align: Qt.AlignHCenter; size: 11; color: Theme.quiet
                text: search.editor.length > 0 ? "Tra le squadre di tutte le regioni" : "In ordine di media punti per domanda"
            }
        }
        ClassificheMobileSettimanali_Live_DatoRilevatoDa { id: counts; objectName: "tuaPosizioneAttuale_mc" }
    }
    ClassificheMobileSettimanali_Classifica_Live_Anteprima { objectName: "anteprima_mc" }
}
