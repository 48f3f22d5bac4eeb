import Kit

Item {
    Wood { objectName: "background_legno_mc" }
    AccountForm {
        objectName: "UI_mc"
        title: "Il tuo profilo"
        heading: "La tua tessera"
        text: "Per salvare le modifiche scrivi la password: la solita o una nuova."
        action: "SALVA"
    }
}
