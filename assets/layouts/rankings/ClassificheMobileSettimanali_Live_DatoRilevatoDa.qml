import Kit

Footer {
    component Words: Label { height: 34; size: 11; color: Theme.quiet }
    component Count: Label { height: 34; size: 12; bold: true; color: Theme.bright }

    height: 36

    Words { y: 2; width: 320; visible: !counts.visible; align: Qt.AlignHCenter; text: "Quorvo Live: ogni settimana nel tuo pub" }
    Row {
        id: counts
        visible: pubs.text !== ""
        x: (320 - width) / 2; y: 2
        spacing: 4

        Words { text: "Dati rilevati da" }
        Count { id: pubs; objectName: "locali_txt" }
        Words { text: pubs.text === "1" ? "locale e" : "locali e" }
        Count { id: teams; objectName: "squadre_txt" }
        Words { text: teams.text === "1" ? "squadra" : "squadre" }
    }
}
