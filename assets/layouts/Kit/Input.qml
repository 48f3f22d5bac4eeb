import Kit

// One line to type into: a TextInput.
Box {
    id: input

    // Shown while it is empty, for inputs that do not show a prompt as their content.
    property alias placeholder: placeholder.text
    // Left free at the right end, for a key.
    property int inset: 14
    readonly property Item editor: editor

    width: 296
    height: 40
    radius: Theme.corner
    color: Theme.cream
    borderColor: Theme.bright
    borderWidth: editor.focus ? 2 : 0

    Label {
        id: placeholder
        anchors.fill: editor
        visible: editor.length === 0
        color: "#6B6355"
    }
    TextInput {
        id: editor

        property bool masked: false

        x: 14; width: input.width - x - input.inset; height: input.height
        clip: true
        verticalAlignment: TextInput.AlignVCenter
        font { family: "Roboto"; pixelSize: 13; hintingPreference: Font.PreferNoHinting }
        color: Theme.ink
        selectionColor: Theme.brass
        echoMode: masked ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        cursorDelegate: Box {
            width: 1.5
            color: Theme.ink
            visible: editor.focus && Stage.clock % 1000 < 600
        }
    }
}
