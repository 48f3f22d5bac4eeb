import Kit

Item {
    Wood { objectName: "background_legno" }
    IdeaLogo { objectName: "logo_animazione_mc" }
    DashBoard_Pulsantiera { objectName: "myDashBoard_Pulsantiera" }

    Key { objectName: "configura_mc"; y: 12 * Stage.scale; diameter: 38; icon: "user" }
    Key { objectName: "help_mc"; text: "?" }
    Key {
        objectName: "soundicon_mc"

        property int frame: 1

        icon: frame === 1 ? "sound-on" : "sound-off"
    }
    Item { objectName: "myDashBoard_ADV" }
}
