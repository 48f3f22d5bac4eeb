import Kit

Sheet {
    objectName: "social_feed"

    Label { width: parent.width; text: "Anteprima del post"; size: 17; bold: true; color: Theme.brass }
    Label { objectName: "message"; width: parent.width; wrap: true }
    Box {
        width: parent.width; height: post.height + 24; radius: Theme.corner
        color: Theme.cream

        Column {
            id: post
            x: 12; y: 12; width: parent.width - 24; spacing: 5

            Label { objectName: "name"; width: parent.width; size: 15; bold: true; color: Theme.ink }
            Label { objectName: "caption"; width: parent.width; size: 11; wrap: true; color: "#5A5346" }
            Label { objectName: "description"; width: parent.width; wrap: true; color: Theme.ink }
            Label { objectName: "link"; width: parent.width; size: 10; color: "#1F5C99" }
        }
    }
    Label {
        width: parent.width
        text: "Su questo computer il post viene solo mostrato: nulla viene pubblicato."
        size: 11; wrap: true; color: Theme.quiet
    }
    Button { objectName: "ok"; width: parent.width; main: true; text: "Chiudi" }
}
