import Kit

Item {
    Wood {
        objectName: "background_mc"

        // A card that is not won yet is faded, and needs a dark ground to stay legible.
        Box { anchors.fill: parent; color: Theme.scrim }
    }
    Viewer {
        objectName: "myViewer_mc"
        emptyIcon: "gift"
        emptyText: frame === "noimage" ? "Non riesco a caricare i bonus. Controlla la connessione e riprova."
                                       : "Questa settimana non ci sono bonus in palio."
    }
    Header { objectName: "UI_mc"; title: "Bonus della settimana" }
    Footer {
        objectName: "UI2_mc"
        height: 58

        BackKey { objectName: "myBack_btn"; y: 8 }
        Label {
            objectName: "punti_txt"
            x: 58; y: 9; width: 120; height: 26
            size: 20; minSize: 13; bold: true; color: Theme.bright
            text: "–"
        }
        Label { x: 58; y: 34; width: 120; height: 15; size: 11; color: Theme.quiet; text: "i tuoi punti bonus" }
        Button { objectName: "myCondividi"; x: 184; y: 10; width: 124; height: 40; main: true; icon: "share"; text: "Condividi" }
    }
}
