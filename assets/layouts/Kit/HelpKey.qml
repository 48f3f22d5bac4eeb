import Kit

// A HelpIcon, always at the top right.
Key {
    x: 270
    y: 3
    text: "?"
}
