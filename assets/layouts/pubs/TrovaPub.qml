import Kit
import "../rankings"

Item {
    id: finder

    // The top of whatever lies under a header of that height.
    function below(units) { return Math.floor(units * Stage.scale) }

    width: 320 * Stage.scale
    height: Stage.height * Stage.scale

    Wood { objectName: "background_legno_mc" }
    Header {
        objectName: "attesa_mc"
        title: "Trova Pub"

        BackKey { objectName: "myBack_btn" }
    }

    // A country and its regions.
    Item {
        objectName: "UI3_mc"
        width: finder.width; height: finder.height

        Viewer {
            id: regions
            objectName: "myTrovaPub_Home_mc"
            y: finder.below(164); height: finder.height - y - finder.below(12)
            emptyIcon: frame === "noimage" ? "download" : "pin"
            emptyText: frame === "noimage" ? "Non è stato possibile scaricare i pub. Riprova più tardi."
                                           : "In questo paese non si gioca ancora."

            Panel {
                objectName: "cornice_mc"
                x: finder.below(12); y: -1; z: -1; width: finder.width - 2 * x; height: regions.height + 2
                radius: Theme.corner * Stage.scale
                visible: regions.frame === "rows" || regions.frame === "empty"
            }
        }
        CountryHeader { objectName: "UI2_mc" }
        ClassificheMobileSettimanali_Classifica_Live_Anteprima {
            objectName: "anteprima_mc"

            BackKey { objectName: "myBack_btn" }
        }
    }

    // A region and its pubs.
    Item {
        objectName: "UI4_mc"
        width: finder.width; height: finder.height

        Viewer { objectName: "TrovaPub_Home_Regione_mc"; y: finder.below(52) }
        Header { objectName: "UI2_mc"; titleName: "regione_txt" }
        ClassificheMobileSettimanali_Classifica_Live_Anteprima {
            objectName: "anteprima_mc"

            BackKey { objectName: "myBack_btn" }
        }
    }

    SchedaLocale { objectName: "UI6_mc" }
    Item { objectName: "target_map_mc"; y: finder.below(102); width: finder.width; height: finder.height - y; clip: true }

    // The keys that stay while the headers slide under them.
    Item {
        objectName: "UI_mc"
        width: 320; height: 52

        BackKey { objectName: "myBack_btn" }
        Item {
            objectName: "tools_mc"

            Key {
                // 2 while the map is open.
                property int frame: 1

                objectName: "switch_map_mc"
                x: 270; y: 3
                tint: 3; icon: frame === 2 ? "list" : "map"
            }
        }
    }
}
