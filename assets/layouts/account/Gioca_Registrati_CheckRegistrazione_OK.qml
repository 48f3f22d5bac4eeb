import Kit

Panel {
    id: panel

    // 1 after a registration, 2 after a saved profile.
    property int frame: 1

    width: 288
    height: 316
    borderColor: Theme.brass

    Art { x: 62; y: 22; width: 164; height: 120; source: "member-card" }
    Box {
        x: 188; y: 104; width: 42; height: 42; radius: 21
        color: Theme.right; borderColor: Theme.slate; borderWidth: 3

        Icon { x: 10; y: 10; width: 22; name: "tick"; color: Theme.ink }
    }
    Label {
        objectName: "titolo_txt"
        y: 160; width: 288
        align: Qt.AlignHCenter; size: 19; bold: true
        text: panel.frame === 1 ? "Registrazione completata" : "Profilo aggiornato"
    }
    Label {
        x: 24; y: 190; width: 240; height: 52
        align: Qt.AlignHCenter; wrap: true; color: Theme.quiet
        text: panel.frame === 1 ? "Da adesso le tue partite valgono per la classifica, e i pacchetti del Market ti aspettano."
                                : "Le modifiche sono salvate. Al prossimo accesso usa la password che hai appena scritto."
    }
    Button {
        objectName: "myTornaIndietro_mc"
        x: 16; y: 258; width: 256
        main: true
        text: panel.frame === 1 ? "TORNA A GIOCARE" : "TORNA ALLA TASTIERA"
    }
}
