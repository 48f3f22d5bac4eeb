import Kit

Page {
    Box { objectName: "sfondo_mc"; anchors { fill: parent; margins: -2 } color: Theme.scrim }
    Verdict {
        objectName: "complimenti_mc"
        art: "record"; title: "Complimenti!"; titleColor: Theme.bright; borderColor: Theme.brass
        text: "Hai battuto il tuo miglior punteggio.\nÈ il tuo record della settimana!"
    }
    Verdict {
        objectName: "peccato_mc"
        art: "near-miss"; title: "Peccato!"
        text: "Il tuo miglior punteggio resiste.\nProva a batterlo con un’altra partita."
    }
}
