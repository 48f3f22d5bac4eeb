import Kit

Item {
    Wood { objectName: "wood" }
    Viewer { objectName: "viewer" }
    Item { objectName: "bare"; width: 320 * Stage.scale; height: Stage.height * Stage.scale; clip: true }
}
