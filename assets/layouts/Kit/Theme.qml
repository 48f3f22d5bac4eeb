pragma Singleton
import QtQuick

QtObject {
    readonly property color slate: "#17191D"
    readonly property color raised: "#262A31"
    readonly property color edge: "#383D46"
    readonly property color cream: "#F6EEDF"
    readonly property color quiet: "#BDB3A2"
    readonly property color brass: "#C69C6D"
    readonly property color bright: "#F2B84B"
    // Text on a light ground.
    readonly property color ink: "#17191D"
    readonly property color display: "#B9D39A"
    readonly property color displayInk: "#1F2A17"
    readonly property color right: "#5CC98A"
    readonly property color wrong: "#F0685F"
    // Laid over a screen that waits behind a sheet.
    readonly property color scrim: "#C80B0704"
    // Of the keys A to E.
    readonly property var keys: ["#F0685F", "#5AA9F0", "#5CC98A", "#F2B84B", "#B58CF0"]

    readonly property int margin: 12
    readonly property int gap: 8
    readonly property int corner: 10
    readonly property int bannerHeight: 50
}
