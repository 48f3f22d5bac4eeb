import Kit

Card {
    component Figure: Item {
        property alias name: value.objectName
        property alias text: caption.text

        width: 70; height: 36

        Label { id: value; x: 2; width: 66; height: 19; align: Qt.AlignHCenter; size: 14; minSize: 10; bold: true; color: Theme.brass }
        Label { id: caption; y: 19; width: 70; height: 14; align: Qt.AlignHCenter; size: 10; color: Theme.quiet }
    }
    component Period: Label { x: 24; width: 70; height: 34; size: 10; bold: true; spacing: 0.5 }
    component Rule: Box { x: 22; width: 276; height: 1; color: Theme.raised }

    body: 182

    Avatar { x: 22; y: 8 }
    Label { objectName: "nome_squadra"; x: 68; y: 8; width: 228; height: 36; size: 15; minSize: 12; bold: true }

    Rule { y: 51 }
    Period { y: 56; text: "STAGIONE" }
    Figure { x: 90; y: 56; name: "pos_classifica_stagionale_txt"; text: "posizione" }
    Figure { x: 160; y: 56; name: "punti_web_stagionali_txt"; text: "media punti" }
    Figure { x: 230; y: 56; name: "tot_partite_stagionali_txt"; text: "partite" }

    Rule { y: 94 }
    Period { y: 99; text: "DI SEMPRE" }
    Figure { x: 90; y: 99; name: "pos_classifica_storica_txt"; text: "posizione" }
    Figure { x: 160; y: 99; name: "punti_web_storici_txt"; text: "media punti" }
    Figure { x: 230; y: 99; name: "miglior_punteggio_ottenuto_in_partita_txt"; text: "record" }

    Rule { y: 137 }
    Period { y: 142; text: "RISPOSTE" }
    Figure { x: 90; y: 142; name: "percentuale_risposte_esatte_txt"; text: "% esatte" }
    Figure { x: 160; y: 142; name: "velocita_media_risposta_txt"; text: "secondi medi" }
}
