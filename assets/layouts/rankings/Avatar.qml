import Kit

// A team's picture, on a box that shows until it has been decoded.
Box {
    objectName: "mask_mc"
    width: 36; height: width
    radius: 8; color: Theme.raised

    Picture { objectName: "target_mc"; width: parent.width; height: parent.width; radius: 8 }
}
