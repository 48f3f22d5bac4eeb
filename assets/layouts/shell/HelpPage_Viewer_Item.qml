import Kit

Item {
    Item {
        objectName: "testi_mc"
        width: 320; height: description.height + 50

        Panel { objectName: "mySfondoFinto_mc"; x: 12; y: 14; width: 296; height: parent.height - 22 }
        Label { id: description; objectName: "descrizione_txt"; x: 26; y: 28; width: 268; wrap: true; medium: true }
    }
}
