import Kit

// As large as the stage once it is scaled to the stage's width. Anchor to its edges, and a tall stage is filled.
Item {
    width: 320
    height: Stage.height
}
