import Kit

Card {
    // A figure over its caption. A long figure widens its column, and the columns after it move on.
    component Figure: Item {
        property alias name: value.objectName
        property alias text: caption.text

        width: Math.max(88, value.width + 4); height: 36

        Label { id: value; x: (parent.width - width) / 2; room: 84; height: 19; size: 14; whole: true; bold: true; color: Theme.brass }
        Label { id: caption; width: parent.width; height: 14; y: 19; align: Qt.AlignHCenter; size: 10; color: Theme.quiet }
    }
    // A period's name sits on the rule above its figures.
    component Period: Item {
        property alias text: words.text

        x: 22; width: 276; height: 12

        Box { y: 6; width: parent.width; height: 1; color: Theme.raised }
        Box { width: words.width + 6; height: 12; color: Theme.slate }
        Label { id: words; x: 2; height: 12; size: 10; bold: true; spacing: 0.5; color: Theme.quiet }
    }
    component Figures: Row { x: 28 }

    body: 194

    Avatar { x: 22; y: 8 }
    Label { objectName: "nome_squadra"; x: 68; y: 8; width: 228; height: 36; size: 15; minSize: 12; bold: true }

    Period { y: 46; text: "STAGIONE" }
    Figures {
        y: 59
        Figure { name: "pos_classifica_stagionale_txt"; text: "posizione" }
        Figure { name: "punti_web_stagionali_txt"; text: "media punti" }
        Figure { name: "tot_partite_stagionali_txt"; text: "partite" }
    }

    Period { y: 94; text: "DI SEMPRE" }
    Figures {
        y: 107
        Figure { name: "pos_classifica_storica_txt"; text: "posizione" }
        Figure { name: "punti_web_storici_txt"; text: "media punti" }
        Figure { name: "miglior_punteggio_ottenuto_in_partita_txt"; text: "record" }
    }

    Period { y: 142; text: "RISPOSTE" }
    Figures {
        y: 155
        Figure { name: "percentuale_risposte_esatte_txt"; text: "% esatte" }
        Figure { name: "velocita_media_risposta_txt"; text: "secondi medi" }
    }
}
