import Kit

// A TViewerBase. It is not scaled: its size is in pixels, and it scales its rows.
Item {
    id: viewer

    // "loading", "rows", "empty", "noimage" or "failed"
    property var frame: "rows"
    property string emptyText: "Non c’è ancora nulla da mostrare."
    property string emptyIcon: "list"

    width: 320 * Stage.scale
    height: Stage.height * Stage.scale - y

    Item { objectName: "target_mc" }
    Item {
        x: viewer.width / 2; y: viewer.height * 0.45
        scale: Stage.scale

        Notice {
            objectName: "caricamento_mc"
            x: -width / 2; y: -height / 2
            visible: viewer.frame === "loading"
            text: "Caricamento…"
        }
        Notice {
            objectName: "noimage_mc"
            x: -width / 2; y: -height / 2
            visible: viewer.frame === "noimage"
            icon: viewer.emptyIcon; text: viewer.emptyText
        }
        Notice {
            objectName: "vuoto_mc"
            x: -width / 2; y: -height / 2
            visible: viewer.frame === "empty"
            icon: viewer.emptyIcon; text: viewer.emptyText
        }
        Notice {
            objectName: "fallito_mc"
            x: -width / 2; y: -height / 2
            visible: viewer.frame === "failed"
            icon: "download"; text: "Servizio non raggiungibile.\nRiprova più tardi."
        }
    }
    Item {
        objectName: "barra_scorrimento_mc"
        width: 1; height: 48 * Stage.scale
        enabled: false

        Box { x: 2 - width; width: 3 * Stage.scale; height: parent.height; radius: width / 2; color: Theme.brass }
    }
}
