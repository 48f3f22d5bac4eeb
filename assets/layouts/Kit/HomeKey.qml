import Kit

// A BackKeyboard, the way home. It stands where the way back would.
Key {
    x: 6
    y: 3
    text: "K"
}
