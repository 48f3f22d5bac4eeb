import Kit

Item {
    Wood { objectName: "background_legno_mc"; width: 480 * Math.max(320 / 480, 320 / Stage.height); height: 480 }
    Viewer { objectName: "myViewer_mc" }
    Header {
        objectName: "UI_mc"

        BackKey { objectName: "back_mc" }
        // Low enough to hold the title to the size of the other screens' titles.
        Label { objectName: "titolo_txt"; x: 52; y: 15; width: 216; height: 20; align: Qt.AlignHCenter; bold: true; minSize: 10 }
    }
    LogoFooter { objectName: "footer_mc" }
}
