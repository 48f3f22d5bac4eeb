import Kit

// The disc under the set-up's dial. The track is lit as far as the handle has come.
Item {
    id: face

    // Degrees clockwise from the top, as for an Arc.
    property real angle
    property real radius
    property color glow
    readonly property real low: -120.65
    readonly property real travel: 245.92
    readonly property real rim: 19

    width: 2 * (radius + rim)
    height: width

    Box { y: 3; width: face.width; height: width; radius: width / 2; color: "#60000000" }
    Box { anchors.fill: parent; radius: width / 2; color: "#22262C"; shade: Theme.slate; borderColor: Theme.edge }
    Arc {
        id: track
        anchors.fill: parent; anchors.margins: face.rim - thickness / 2
        thickness: 13; rounded: true
        from: face.low; sweep: face.travel
        color: "#0D0E11"
    }
    Arc {
        anchors.fill: track
        thickness: track.thickness; rounded: true
        from: face.low; sweep: Math.max(0.1, face.angle - face.low)
        color: face.glow
    }
    // One dot for each number of new questions.
    Repeater {
        model: 21

        Box {
            readonly property real at: face.low + index * face.travel / 20

            x: face.width / 2 + face.radius * Math.sin(at * Math.PI / 180) - radius
            y: face.width / 2 - face.radius * Math.cos(at * Math.PI / 180) - radius
            width: index % 5 === 0 ? 4.5 : 2.5; height: width; radius: width / 2
            color: at <= face.angle + 0.01 ? "#9017191D" : "#6A707C"
        }
    }
}
