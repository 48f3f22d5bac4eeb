import Kit

// The frame of an account screen: its header, and the small print at the foot.
Page {
    id: page

    property alias title: header.title
    readonly property real floor: footer.y

    component Link: Item {
        property alias text: label.text
        property alias icon: icon.name

        y: 2; width: 160; height: 42

        Row {
            anchors.centerIn: parent
            spacing: 6

            Icon { id: icon; y: 13; width: 16; color: Theme.brass }
            Label { id: label; height: 42; size: 12; medium: true; color: Theme.quiet }
        }
    }

    Header {
        id: header

        BackKey { objectName: "myBack_mc" }
        HelpKey { objectName: "help_mc" }
    }
    Footer {
        id: footer
        height: 44

        Link { objectName: "myTerminiECondizioni_mc"; x: 8; icon: "list"; text: "Termini e condizioni" }
        Link { objectName: "myChiSiamo_mc"; x: 176; width: 136; icon: "info"; text: "Chi siamo" }
    }
}
