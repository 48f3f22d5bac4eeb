/*
 * Lists teams in rows of place, name and points, and takes the place from the order of the list,
 * not from the record. The list must therefore come sorted, and teams level on points still get
 * different places.
 */
#include "pubs/TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche.h"

#include "platform/display/TextField.h"
#include "shell/Formats.h"

namespace quorvo {

namespace {

class TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche_Item final : public TViewerItem {
public:
    TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche_Item() : TViewerItem("pubs/Classifiche_Item") {}

    void setData(int width, int position, const i_classifiche_live_per_squadra& record) {
        take<TextField>("posizione_txt").setText(std::to_string(position) + "°");
        take<TextField>("nome_squadra_txt").setText(orEmpty(record.gp_nome));
        take<TextField>("punti_squadra_txt").setText(shortestText(record.gp_punti));
        // The place also picks the row's frame, so the layout's frames have to follow the order of
        // the places.
        setFrame(position);
        scaleToWidth(width);
    }
};

}  // namespace

TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche::TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche(Layout layout)
    : TViewerBase(std::move(layout), {.startY = 2}) {
    setWindow(width(), height());
}

void TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche::showClassifica(
    const RefList<i_classifiche_live_per_squadra>& teams) {
    // Adding one makes index 0 show as "1°" on frame 1.
    fill<TrovaPub_Home_Regione_Item_SchedaLocale_Classifiche_Item>(
        teams, [this](auto& row, const auto& team, int index) { row.setData(rowWidth(), index + 1, *team); });
}

}  // namespace quorvo
