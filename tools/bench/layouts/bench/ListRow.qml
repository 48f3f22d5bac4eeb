import Kit

Item {
    width: 320; height: 46

    Panel { x: 12; width: 296; height: 43 }
    Label { objectName: "place"; x: 16; width: 40; height: 43; align: Qt.AlignHCenter; bold: true; color: Theme.bright }
    Label { objectName: "name"; x: 60; y: 6; width: 140; medium: true }
    Label { x: 60; y: 23; width: 140; size: 10; text: "7 partite"; color: Theme.quiet }
    Label { x: 200; width: 70; height: 43; align: Qt.AlignRight; bold: true; text: "171.340"; color: Theme.brass }
    Icon { x: 279; y: 11; name: "star" }
}
