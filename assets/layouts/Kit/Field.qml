import Kit

// A QuorvoStageTextInput. Its prompt is pale and its text black, so the ground turns light only under a text.
Item {
    id: field

    // "disabled" when it is read-only.
    property var frame: 1
    readonly property Item editor: input.editor

    width: 296
    height: 40

    Box { objectName: "bg_mc"; anchors.fill: parent; radius: Theme.corner; color: input.color; borderColor: Theme.edge }
    Input {
        id: input

        readonly property bool prompting: editor.color.hslLightness > 0.7

        objectName: "myText"
        anchors.fill: parent
        color: prompting || (editor.length === 0 && !editor.focus) ? Theme.raised
             : field.frame === "disabled" ? Theme.quiet : "white"
        borderColor: editor.focus ? Theme.bright : Theme.edge
        borderWidth: editor.focus ? 2 : 1
    }
}
