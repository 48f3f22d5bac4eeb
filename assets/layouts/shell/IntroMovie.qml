import Kit

Item {
    id: intro

    // 1 to 209
    property int frame: 1

    // How far the stretch of the film from frame `first` on has come, slowing towards its end.
    function progress(first, frames) {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (frame - first) / frames)), 3)
    }

    Wood { objectName: "IntroMovie_Sfondo_mc" }

    Page {
        objectName: "logo_mc"

        Item {
            y: parent.height / 2 - 120

            Wordmark {
                x: 160 - width / 2; y: 24 * (1 - opacity)
                size: 48
                opacity: intro.progress(1, 45)
            }
            Repeater {
                model: 5

                Key {
                    x: 28 + index * 55; y: 118 + 36 * (1 - opacity)
                    diameter: 44
                    tint: index; text: "ABCDE"[index]
                    opacity: intro.progress(40 + index * 13, 24)
                }
            }
            Label {
                y: 190; width: 320
                align: Qt.AlignHCenter
                text: "Il quiz del pub, sempre con te"; size: 15; medium: true
                opacity: intro.progress(120, 40)
            }
        }
    }

    Label {
        objectName: "IntroMovie_Skip_mc"
        width: 150; height: 20
        align: Qt.AlignRight
        text: "Tocca per continuare"; size: 12
        color: Theme.quiet
    }
}
