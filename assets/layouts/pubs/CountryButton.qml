import Kit

// A flag over its country's name, which the screen gives it.
Item {
    id: button

    property string code
    property int place
    // 2 when it is the open country.
    property int frame: 1

    objectName: "TrovaPub_Pulsante_" + code + "_mc"
    x: 4 + place * width
    width: 52
    height: 50

    Art { x: 8; y: 5; width: 36; height: 24; source: "flags/" + button.code }
    // Rounds the flag's corners off.
    Box { x: 5; y: 2; width: 42; height: 30; radius: 7; borderWidth: 3; borderColor: Theme.slate }
    Label {
        objectName: "titolo_txt"
        y: 32; width: button.width; height: 14
        align: Qt.AlignHCenter
        size: 10; medium: true
        color: button.frame === 2 ? Theme.bright : Theme.quiet
    }
}
