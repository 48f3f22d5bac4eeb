import Kit

Item {
    AccountForm {
        objectName: "UI_mc"
        title: "Registrati"
        heading: "La tua tessera"
        text: "Scegli bene il nickname: è il tuo nome in classifica e non potrai cambiarlo."
        action: "REGISTRATI"
        withoutButton: "Iscrizione con il tuo profilo Facebook"
    }
}
