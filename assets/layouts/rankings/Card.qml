import Kit

// A row of a list. The list's gap is five pixels; the row adds what makes it five units.
Item {
    property alias body: panel.height

    width: 320
    height: panel.height + Math.max(0, 5 - 5 / Stage.scale)

    Panel { id: panel; x: 12; width: 296 }
}
