import Kit

// The title, the search and the flags. Frame 2, over the map, ends under the search.
Box {
    id: header

    property int frame: 1

    width: 320
    height: frame === 2 ? 102 : 152
    color: Theme.slate

    Label { x: 52; width: 216; height: 50; align: Qt.AlignHCenter; text: "Trova Pub"; size: 17; bold: true }
    Item {
        objectName: "cerca_sfondo_mc"
        y: 50; width: 320; height: 52

        Input { objectName: "find_txt"; x: 12; y: 1; radius: 20; inset: 40; placeholder: "Cerca un pub sulla mappa" }
        Icon { x: 276; y: 12; width: 18; name: "search"; color: Theme.ink; enabled: false }
    }
    Box { y: header.height - 2; width: 320; height: 2; color: Theme.brass }
    Item {
        y: 97
        visible: header.frame === 1

        CountryButton { place: 0; code: "IT" }
        CountryButton { place: 1; code: "PT" }
        CountryButton { place: 2; code: "ES" }
        CountryButton { place: 3; code: "UK" }
        CountryButton { place: 4; code: "PL" }
        CountryButton { place: 5; code: "VE" }
        Item {
            objectName: "cursore_mc"
            x: 30; y: 50

            Box { x: -20; width: 40; height: 5; radius: 2.5; color: Theme.bright }
        }
    }
}
