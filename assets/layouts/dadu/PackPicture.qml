import Kit

// A pack's square picture, and what stands in its place until it is there.
Box {
    height: width
    radius: 8
    color: Theme.raised

    Icon { anchors.centerIn: parent; width: parent.width * 0.4; name: "bag"; color: Theme.brass; visible: !picture.ready }
    Picture { id: picture; objectName: "target_mc"; anchors.fill: parent; radius: parent.radius }
}
