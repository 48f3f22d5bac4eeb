import Kit

// In pixels, from the marker's point at the left to its icon at the right.
Item {
    objectName: "leaderLine"

    Box { y: -height / 2; width: parent.width; height: 1.5 * Stage.scale; color: Theme.slate }
    Box { x: -width / 2; y: x; width: 5 * Stage.scale; height: width; radius: width / 2; color: Theme.slate }
}
