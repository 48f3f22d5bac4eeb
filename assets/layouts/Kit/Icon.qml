import Kit

// One of art/icons, in any colour.
Art {
    property string name

    width: 20
    height: width
    source: name ? "icons/" + name : ""
    color: Theme.cream
}
