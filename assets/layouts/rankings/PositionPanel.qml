import Kit

RankingPanel {
    component Fact: Item {
        property alias icon: icon.name
        property alias text: label.text
        property alias valueName: value.objectName

        width: 296; height: 44 + (Stage.height - 480) * 0.06

        Box { x: 14; width: 268; height: 1; color: Theme.raised }
        Icon { id: icon; x: 16; y: (parent.height - height) / 2; width: 18; color: Theme.brass }
        Label { id: label; x: 44; width: Math.min(156, value.x - x - 4); height: parent.height; size: 12; color: Theme.quiet }
        Label { id: value; x: 280 - width; room: 84; height: parent.height; size: 15; whole: true; bold: true }
    }

    Page {
        id: page

        readonly property real slack: height - 480

        objectName: "UI2_mc"

        Heading { text: "La tua posizione"; caption: "Classifica settimanale" }
        Panel {
            x: 12; y: 64 + page.slack * 0.2
            width: 296; height: facts.y + facts.height + 4
            radius: 14

            Box {
                id: medal
                x: (296 - width) / 2; y: 18 + page.slack * 0.08
                width: 136 + page.slack * 0.22; height: width; radius: width / 2
                color: Theme.raised; shade: Theme.slate

                Arc { anchors.fill: parent; thickness: 5; color: Theme.bright }
                Arc { anchors.fill: parent; anchors.margins: 9; thickness: 1; color: Theme.brass }
                Icon { x: (medal.width - width) / 2; y: medal.height * 0.16; width: medal.width * 0.17; name: "trophy"; color: Theme.brass }
                Label {
                    objectName: "posizione_txt"
                    x: 18; y: medal.height * 0.33; width: medal.width - 36; height: medal.height * 0.4
                    align: Qt.AlignHCenter; size: medal.width * 0.33; minSize: 18; whole: true; bold: true; color: Theme.bright
                }
                Label {
                    y: medal.height * 0.7; width: medal.width; height: 14
                    align: Qt.AlignHCenter; size: 10; color: Theme.quiet; text: "posto assoluto"
                }
            }
            Label {
                id: nickname
                objectName: "nickname_txt"
                x: 14; y: medal.y + medal.height; width: 268; height: 56 + page.slack * 0.1
                align: Qt.AlignHCenter; size: 21; minSize: 14; bold: true
            }
            Column {
                id: facts
                y: nickname.y + nickname.height

                Fact { icon: "clock"; text: "Aggiornata al"; valueName: "data_txt" }
                Fact { icon: "play"; text: "Partite giocate"; valueName: "partite_giocate_txt" }
                Fact { icon: "star"; text: "Miglior punteggio"; valueName: "miglior_punteggio_settimanale_txt" }
            }
        }
        Button {
            objectName: "classifica_mobile_mc"
            x: 12; y: page.height - 54 - page.slack * 0.06
            main: true; text: "TORNA ALLA CLASSIFICA"
        }
    }
}
