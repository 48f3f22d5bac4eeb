import Kit

// The bar at the bottom of a screen.
Box {
    y: Stage.height - height
    width: 320
    height: 52
    color: Theme.slate

    Box { width: 320; height: 2; color: Theme.brass }
    // Scaling rounds down; this keeps the wood from showing underneath.
    Box { y: parent.height - 1; width: 320; height: 12; color: parent.color }
}
