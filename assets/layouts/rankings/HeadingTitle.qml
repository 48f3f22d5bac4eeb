import Kit

// The first line of a Heading.
Label { x: 52; y: 7; width: 216; height: 22; align: Qt.AlignHCenter; size: 17; minSize: 12; bold: true }
