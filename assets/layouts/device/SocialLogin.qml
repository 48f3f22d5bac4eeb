import Kit

Sheet {
    objectName: "social_login"

    Label { width: parent.width; text: "Accesso social di prova"; size: 17; bold: true; color: Theme.brass }
    Label {
        width: parent.width
        text: "Questa finestra sostituisce il social network sul tuo computer: non si collega a nessun sito e non chiede password."
        size: 12; wrap: true; color: Theme.quiet
    }
    Input { objectName: "name"; width: parent.width; placeholder: "Nome e cognome" }
    Input { objectName: "mail"; width: parent.width; placeholder: "Email" }
    Input { objectName: "town"; width: parent.width; placeholder: "Città" }
    Row {
        spacing: 8

        Button { objectName: "cancel"; width: 118; text: "Annulla" }
        Button { objectName: "ok"; width: 118; main: true; text: "Accedi" }
    }
}
