import Kit

Picture {
    objectName: "tile"

    // "tile", or "standIn" while it waits for those of another level
    property var frame: "tile"

    fill: frame === "tile" ? Picture.Stretch : Picture.Rough
}
