import Kit

Box {
    id: answer

    // "waiting", "open" or "chosen"
    property var frame: "waiting"
    property color tint
    property int size: 14
    readonly property color verdict: mark.frame === 1 ? Theme.right : Theme.wrong

    radius: Theme.corner
    color: mark.visible ? Qt.tint(Theme.slate, Qt.alpha(verdict, 0.26))
         : frame === "waiting" ? "#9017191D" : frame === "chosen" ? Theme.edge : Theme.raised
    borderColor: mark.visible ? verdict : frame === "chosen" ? Theme.cream : frame === "open" ? Theme.edge : Theme.raised
    borderWidth: mark.visible || frame === "chosen" ? 2 : 1

    Box {
        x: 6; y: 10; width: 4; height: parent.height - 20; radius: 2
        color: answer.tint; opacity: answer.frame === "waiting" ? 0.35 : 1
    }
    Label {
        objectName: "myRisposta_txt"
        x: 18; y: 2; width: mark.x - x - 4; height: parent.height - 4
        size: answer.size; minSize: 9; medium: true; wrap: true; whole: true
    }
    Item {
        id: mark

        // 1 right, 2 wrong
        property int frame: 1

        objectName: "vf_mc"
        x: parent.width - 32; y: (parent.height - height) / 2; width: 24; height: 24

        Box { anchors.fill: parent; radius: 12; color: answer.verdict }
        Icon { x: 4; y: 4; width: 16; name: mark.frame === 1 ? "tick" : "cross"; color: Theme.ink }
    }
}
