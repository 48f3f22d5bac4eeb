import Kit

// The seven inputs of an account, and the button that sends them.
AccountPage {
    id: form

    property alias heading: invitation.heading
    property alias text: invitation.text
    property alias action: button.text
    // Stands in the button's place while that is hidden.
    property alias withoutButton: withoutButton.text
    readonly property real gap: 5 + 7 * tall

    component Line: Row {
        property alias icon: icon.name

        spacing: 6

        Item { width: 24; height: 40; Icon { id: icon; y: 10; color: Theme.brass } }
    }

    Invitation { id: invitation; y: 54; height: panel.y - y - 2 }
    Panel {
        id: panel
        x: 12; y: button.y - form.gap - 4 - height
        width: 296; height: lines.height + 2 * lines.y

        Column {
            id: lines
            x: 12; y: form.gap + 4
            spacing: form.gap

            Line { icon: "user"; Field { objectName: "nome"; width: 119 } Field { objectName: "cognome"; width: 119 } }
            Line { icon: "pin"; Field { objectName: "citta"; width: 244 } }
            Line { icon: "phone"; Field { objectName: "cell"; width: 244 } }
            Line { icon: "trophy"; Field { objectName: "nickname"; width: 244 } }
            Line { icon: "mail"; Field { objectName: "email"; width: 244 } }
            Line { icon: "padlock"; Field { objectName: "password"; width: 244 } }
        }
    }
    Label {
        id: withoutButton
        anchors.fill: button
        visible: !button.visible
        align: Qt.AlignHCenter; medium: true
    }
    Button { id: button; objectName: "myRegistra_mc"; x: 12; y: form.floor - form.gap - 4 - height; main: true }
}
