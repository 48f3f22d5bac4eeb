/*
 * Sizes a panel to the stage and gives its lists their room and their loading and failed states.
 */
#include "rankings/RankingPanel.h"

namespace quorvo {

RankingPanel::RankingPanel(Layout layout) : Clip(std::move(layout)) {
    TNavigationBase::calculateScaleFactorWH(take("background_legno_mc"));
    header.scaleToWidth(stage().width());
}

void RankingPanel::place(TViewerBase& list, const Clip& footer, int gapAbove) const {
    list.setY(header.y() + header.height() + gapAbove);
    // The window ends at the footer's top: a list at 200 over a footer at 900 gets 700.
    list.setWindow(stage().width(), footer.stageBounds().y - list.y());
}

void RankingPanel::startLoading(TViewerBase& list) {
    list.removeItem();
    list.caricamentoInCorso();
}

std::function<void(const Fault&)> RankingPanel::failedIn(TViewerBase& list) {
    return [&list](const Fault&) { list.caricamentoFallito(); };
}

}  // namespace quorvo
