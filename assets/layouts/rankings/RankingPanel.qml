import Kit

// As large as the stage, in pixels.
Item {
    width: 320 * Stage.scale
    height: Stage.height * Stage.scale

    Wood { objectName: "background_legno_mc" }
}
