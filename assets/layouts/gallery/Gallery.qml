import Kit

Item {
    Wood { objectName: "background_legno_mc" }
    Viewer {
        objectName: "myGalleryViewer_mc"
        emptyIcon: "photo"
        emptyText: "Nessuna foto da mostrare.\nRiprova più tardi."
    }
    Header {
        objectName: "UI_mc"

        BackKey { objectName: "myBack_btn" }
        Item {
            objectName: "titolo_mc"

            Label {
                objectName: "titolo_txt"
                x: 92; width: 136; height: 50
                align: Qt.AlignHCenter
                size: 17; bold: true
            }
        }
        GallerySwitch { objectName: "myStory_mc"; text: "Museo"; icon: "museum" }
        GallerySwitch { objectName: "myGallery_mc"; text: "Foto"; icon: "photo"; visible: false }
    }
}
