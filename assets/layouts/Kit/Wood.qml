import Kit

// The table that everything lies on.
Art {
    width: 320
    height: Stage.height
    source: "wood"
    opaque: true
}
