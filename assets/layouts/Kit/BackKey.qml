import Kit

// The way back, always at the top left.
Key {
    x: 6
    y: 3
    text: "B"
}
