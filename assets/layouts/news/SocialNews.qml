import Kit

Item {
    Wood { objectName: "background_legno_mc" }
    Viewer { objectName: "myViewer_mc"; emptyText: "Nessuna notizia, per ora." }
    Header {
        objectName: "UI_mc"

        BackKey { objectName: "myBack_btn" }
        Label {
            objectName: "titolo_txt"
            x: 52; width: 178; height: 50
            text: "Brumetta News"; size: 15; minSize: 12; bold: true
        }
        Key { objectName: "aggiorna_mc"; x: 228; y: 3; icon: "refresh" }
        HelpKey { objectName: "help_mc" }
    }
    Footer {
        objectName: "social_selector_mc"
        // Its lowest five pixels lie below the stage.
        height: 58 + 5 / Stage.scale

        NetworkButton { objectName: "facebook_mc"; x: 12; text: "Facebook"; icon: "post" }
        NetworkButton { objectName: "twitter_mc"; x: 88; text: "Twitter"; icon: "post" }
        NetworkButton { objectName: "youtube_mc"; x: 164; text: "YouTube"; icon: "play" }
    }
}
