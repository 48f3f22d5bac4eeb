import Kit

Page {
    Box { objectName: "sfondo_mc"; anchors { fill: parent; margins: -2 } color: Theme.scrim }
    Verdict {
        objectName: "complimenti_mc"
        art: "record"; title: "Complimenti!"; titleColor: Theme.bright; borderColor: Theme.brass
        text: "Hai battuto il tuo miglior punteggio: è il tuo nuovo record della settimana."
    }
    Verdict {
        objectName: "peccato_mc"
        art: "near-miss"; title: "Peccato!"
        text: "Questa volta non hai battuto il tuo miglior punteggio. La prossima partita può essere quella buona."
    }
}
