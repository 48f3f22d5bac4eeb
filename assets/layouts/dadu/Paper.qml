import Kit

// The light card that a question or its note is printed on.
Box { color: "#FBF5E9"; shade: "#EFE4CE" }
