import Kit

Item {
    component Caption: Label { height: 18; bold: true; color: Theme.brass }

    // How the last request went, in one line.
    component Outcome: Row {
        id: outcome

        property alias text: label.text
        property bool good: false

        spacing: 4

        Icon { y: 3; width: 12; name: outcome.good ? "tick" : "cross"; color: label.color }
        Label { id: label; height: 18; size: 11; medium: true; color: outcome.good ? Theme.right : Theme.wrong }
    }

    // Covers the play menu's logo, which would show between the panels.
    Wood { width: 320 * Stage.scale; height: Stage.height * Stage.scale }
    AccountPage {
        id: page

        readonly property real gap: 6 + 6 * tall

        objectName: "UI_mc"
        title: "Accedi o registrati"

        Invitation {
            y: 54; height: signUp.y - y - 2
            heading: "Entra in gara"
            text: "Registrati gratis: sali in classifica e installi nuovi pacchetti."
        }
        Item {
            id: signUp
            x: 12; y: login.y - page.gap - 2 - height
            width: 296; height: 42

            Button { objectName: "registrati_btn"; width: 144; main: true; text: "REGISTRATI" }
            Button { objectName: "facebook_mc"; x: 152; width: 144; icon: "user"; text: "Con Facebook" }
        }
        Panel {
            id: login
            x: 12; y: recovery.y - page.gap - height
            width: 296; height: loginLines.height + 2 * page.gap + 4

            Column {
                id: loginLines
                x: 12; y: page.gap
                spacing: page.gap

                Item {
                    width: 272; height: 18

                    Caption { text: "Hai già un account?" }
                    Outcome { objectName: "error_mc"; anchors.right: parent.right; text: "Email o password errate" }
                }
                Field { objectName: "email"; width: 272 }
                Field { objectName: "password"; width: 272 }
                Button { objectName: "login_btn"; width: 272; height: 40; borderColor: Theme.brass; text: "Accedi" }
            }
        }
        Panel {
            id: recovery
            x: 12; y: page.floor - page.gap - 2 - height
            width: 296; height: 62 + 3 * page.gap

            Item {
                x: 12; y: page.gap; width: 272

                Caption { text: "Password dimenticata?" }
                Outcome { objectName: "error_dimenticata_mc"; anchors.right: parent.right; text: "Email sconosciuta" }
                Outcome { objectName: "ok_dimenticata_mc"; anchors.right: parent.right; good: true; text: "Richiesta accettata" }
                Field { objectName: "email_recupera"; y: 18 + page.gap; width: 180 }
                Button { objectName: "recupera_btn"; x: 186; y: 18 + page.gap; width: 86; height: 40; text: "Recupera" }
            }
        }
    }
}
