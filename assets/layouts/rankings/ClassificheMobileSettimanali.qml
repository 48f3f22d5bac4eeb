import Kit

Item {
    // Seen between one panel and the next.
    Wood { objectName: "background_legno_mc" }

    NationalPanel { objectName: "UI_mc" }
    FavouritesPanel { objectName: "UI2_mc"; backShown: back.visible }
    LeadersPanel { objectName: "UI3_mc" }
    TeamsPanel { objectName: "UI4_mc" }
    PositionPanel { objectName: "UI5_mc" }

    Item {
        id: back
        objectName: "myBack_btn"
        width: 50; height: 50

        BackKey {}
    }
}
