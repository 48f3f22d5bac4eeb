import Kit

Item {
    Wood { objectName: "background_legno_mc" }
    Item {
        id: logo

        // From 0 to 1 as the download comes to the middle: the mark in the wood rises and lights up.
        readonly property real lit: Math.max(0, 1 - Math.abs(download.x - 30 * Stage.scale) / (290 * Stage.scale))

        objectName: "logo_legno_mc"
        width: 160; height: 480
        enabled: false

        Item {
            x: 8; y: 262 - 146 * logo.lit
            width: 144; height: width
            opacity: 0.22 + 0.78 * logo.lit

            Box { anchors.fill: parent; radius: width / 2; color: "#90120A05"; borderColor: Theme.brass; borderWidth: 2 }
            Arc { anchors.fill: parent; anchors.margins: 6; thickness: 0.8; color: Theme.brass }
            Art { x: 48; y: 22; width: 48; height: width; source: "bulb" }
            Wordmark { anchors.horizontalCenter: parent.horizontalCenter; y: 74; size: 21 }
        }
    }
    Viewer { objectName: "myViewer_mc" }
    Header {
        objectName: "header_mc"
        title: "Scegli i pacchetti"

        BackKey { objectName: "back_mc" }
        HelpKey { objectName: "help_mc" }
    }
    Footer {
        objectName: "footer_mc"

        Row {
            // The bar stands ten pixels above the edge, and its skirt fills them.
            x: 12; y: 6 + 5 / Stage.scale
            spacing: Theme.gap

            Button { objectName: "market_mc"; width: 112; icon: "bag"; text: "Market" }
            Button { objectName: "registrati_mc"; property int frame: 1; width: 176; main: true; icon: "play"; text: "GIOCA" }
        }
    }
    Panel {
        id: download
        objectName: "scaricamentoDomandeInCorsoMc_mc"
        // "downloading", or "failed" once the questions could not be had
        property var frame: "downloading"
        readonly property bool failed: frame === "failed"

        x: 320 * Stage.scale + 100
        width: 260; height: failed ? 130 : 76

        Spinner { x: 18; y: 20; visible: !download.failed && logo.lit > 0 }
        Icon { x: 16; y: 18; width: 40; name: "download"; color: Theme.brass; visible: download.failed }
        Label {
            x: 68; y: 18; width: 184; height: 22; size: 14; bold: true
            text: download.failed ? "Servizio non raggiungibile." : "Scarico le domande…"
        }
        Label {
            x: 68; y: 40; width: 184; height: 18; size: 11; color: Theme.quiet
            text: download.failed ? "Riprova più tardi." : "La sfida della settimana è in arrivo"
        }
        // Once it has failed, the player chooses: the menu again, or the whole download once more.
        Row {
            x: 14; y: 74
            spacing: Theme.gap
            visible: download.failed

            Button { objectName: "indietro_mc"; width: 112; icon: "left"; text: "Indietro" }
            Button { objectName: "riprova_mc"; width: 112; main: true; icon: "refresh"; text: "RIPROVA" }
        }
    }
}
