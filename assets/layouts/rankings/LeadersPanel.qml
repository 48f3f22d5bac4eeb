import Kit

RankingPanel {
    Viewer { objectName: "myViewer_mc"; emptyIcon: "trophy"; emptyText: "Quest’anno nessuna squadra ha ancora giocato." }
    Item {
        objectName: "UI2_mc"
        width: 320; height: 100

        Heading {
            text: "Classifiche Live"; caption: "La prima squadra di ogni regione"

            HelpKey { objectName: "myHelpIcon_mc" }
        }
        Link { objectName: "classifica_nazionale_mobile_mc"; x: 12; y: 60; main: true; text: "Classifica settimanale Mobile" }
        Key { objectName: "classifica_nazionale_mobile_cerchio_mc"; x: 10; y: 58; diameter: 28; icon: "user" }

        ClassificheMobileSettimanali_Live_DatoRilevatoDa { objectName: "tuaPosizioneAttuale_mc" }
    }
    ClassificheMobileSettimanali_Classifica_Live_Anteprima { objectName: "anteprima_mc" }
}
