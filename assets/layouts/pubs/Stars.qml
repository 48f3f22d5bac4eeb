import Kit

// Five stars, of which frame - 1 are lit. Each stands in the middle of an area that can be pressed.
Item {
    id: stars

    property int frame: 1
    property real step: 40
    property real size: 26
    property color color: Theme.bright

    width: 5 * step
    height: step

    Repeater {
        model: 5

        Item {
            objectName: "a" + (index + 1)
            x: index * stars.step; width: stars.step; height: stars.height

            Icon {
                x: (stars.step - width) / 2; y: (stars.height - width) / 2
                width: stars.size
                name: "star"
                color: index + 1 < stars.frame ? stars.color : "#4A505B"
            }
        }
    }
}
