/*
 * Shows a pub's public notes as formatted HTML in a single scrolling row, scaled to the width of
 * the list.
 */
#include "pubs/TrovaPub_Home_Regione_Item_SchedaLocale_NoteLocale.h"

#include "platform/display/TextField.h"
#include "shell/HTMLTextUtils.h"

namespace quorvo {

namespace {

class NoteLocale_Item final : public TViewerItem {
public:
    NoteLocale_Item() : TViewerItem("pubs/NoteLocale_Item") {}

    void setData(int width, const std::string& notes) {
        take<TextField>("testo_txt").setHtml(HTMLTextUtils::formatHTMLTokens(notes));
        scaleToWidth(width);
    }
};

}  // namespace

TrovaPub_Home_Regione_Item_SchedaLocale_NoteLocale::TrovaPub_Home_Regione_Item_SchedaLocale_NoteLocale(Layout layout)
    : TViewerBase(std::move(layout), {}) {
    setWindow(width(), height());
}

void TrovaPub_Home_Regione_Item_SchedaLocale_NoteLocale::setData(const i_gestionale_locali& pub) {
    const std::string notes = orEmpty(pub.note_pubbliche);
    // The vector's count carries the empty case: empty notes give 0 copies and so no row, while
    // "Open late" gives one row with that text.
    fill<NoteLocale_Item>(std::vector(notes.empty() ? 0 : 1, notes),
                          [this](auto& row, const std::string& text, int) { row.setData(rowWidth(), text); });
}

}  // namespace quorvo
