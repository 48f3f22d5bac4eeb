import Kit

Panel {
    width: 272
    height: 176
    borderColor: Theme.brass

    Spinner { x: 112; y: 28; width: 48 }
    Label { y: 94; width: 272; align: Qt.AlignHCenter; text: "Un attimo…"; size: 17; bold: true }
    Label { y: 122; width: 272; align: Qt.AlignHCenter; text: "Stiamo controllando i tuoi dati."; color: Theme.quiet }
}
