import Kit

Item {
    Wood { objectName: "background_legno_mc"; width: 480 * Math.max(320 / 480, 320 / Stage.height); height: 480 }
    Page {
        objectName: "UI_mc"

        Header { titleName: "titolo_txt"; BackKey {} }
        Panel {
            x: 12; y: 64; width: 296; height: parent.height - y - 60

            Art { id: bulb; x: 148 - width / 2; y: 12; width: 80 + Math.max(0, Stage.height - 480) * 0.4; height: width; source: "bulb" }
            Label {
                objectName: "descrizione_txt"
                x: 14; y: bulb.y + bulb.height + 8; width: 268; height: parent.height - y - 8
                size: 15; minSize: 10; wrap: true
            }
        }
    }
    LogoFooter { objectName: "footer_mc" }
}
