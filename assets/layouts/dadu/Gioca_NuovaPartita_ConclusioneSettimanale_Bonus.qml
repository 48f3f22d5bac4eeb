import Kit

Page {
    id: page

    // What the cards leave free between the two bars.
    readonly property real spare: footer.y - header.height - cards.height

    Wood { objectName: "sfondo_mc"; height: page.height + 2 }
    Art {
        id: prize
        x: (320 - width) / 2; y: header.height + (page.spare - height) / 2 - 4
        width: height * 4 / 3; height: visible ? Math.min(page.spare - 24, 180) : 0
        visible: page.spare > 100
        source: "prize"
    }
    Column {
        id: cards
        y: prize.y + prize.height + 6

        Repeater {
            model: 4

            BonusCard { objectName: "b" + index + "_mc"; width: 320; height: childrenRect.height }
        }
    }
    Header {
        id: header
        objectName: "UI_mc"
        title: "Bonus conquistati!"

        BackKey { objectName: "myBack_btn" }
    }
    Footer {
        id: footer
        objectName: "UI2_mc"
        height: 60

        Label { x: 14; y: 9; text: "Punti bonus"; size: 11; color: Theme.quiet }
        Label { objectName: "bonus_punti_txt"; x: 14; y: 24; width: 150; size: 22; minSize: 12; bold: true; color: Theme.bright }
        Button { objectName: "myCondividi"; x: 174; y: 10; width: 134; main: true; icon: "share"; text: "Condividi" }
    }
}
