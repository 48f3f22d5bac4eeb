import Kit

// As large as the stage once it is scaled to the stage's width. Anchor to its edges, and a tall stage is filled.
Item {
    // From 0 on the shortest stage to 1 on the tallest.
    readonly property real tall: Math.max(0, Math.min(1, (Stage.height - 480) / 213))

    width: 320
    height: Stage.height
}
