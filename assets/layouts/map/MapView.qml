import Kit

// Its size is in pixels; what stands on it is scaled piece by piece.
Item {
    id: map

    clip: true

    Box {
        objectName: "ground"
        anchors.fill: parent
        color: "#E9DFC8"

        Item { objectName: "tiles" }
        Item {
            y: map.height
            scale: Stage.scale
            visible: credit.text !== ""

            Box { x: -4; y: -16; width: credit.width + 15; height: 20; radius: 4; color: "#C8F6EEDF" }
            Label { id: credit; objectName: "credit"; x: 6; y: -16; height: 16; size: 10; color: "#4A4034" }
        }
        Item { objectName: "markers" }
    }
    Item {
        x: map.width; y: map.height
        scale: Stage.scale

        Key { objectName: "zoomIn"; x: -50; y: -94; diameter: 34; icon: "plus" }
        Key { objectName: "zoomOut"; x: -50; y: -52; diameter: 34; icon: "minus" }
    }
}
