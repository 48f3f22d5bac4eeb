/*
 * Stacks rows in `target_mc`, moves that clip behind a fixed mask and hides the rows outside the
 * window. A fill clears the old rows, stacks the new ones and ends in `finishFill`, which connects
 * dragging only when the content needs it. Pressing starts a step that follows the finger, and
 * lifting replaces it with one that glides on; both use `step_` and `lastdY` and move the content
 * through `scrollBy`. The window's size must be set before the first fill, because the mask is
 * made then.
 */
#include "shell/TViewerBase.h"

#include <cmath>

namespace quorvo {

namespace {

constexpr double longestTapMs = 250;
constexpr double inertia = 0.7;
/// How far the content may go above and below the window's top, in percent of its height.
constexpr double percentAbove = 90;
constexpr double percentBelow = 5;

}  // namespace

void TViewerItem::onTap(Action action) {
    pressed.connect(*this, [this](Touch&) { tempo_click1 = stage().clock().elapsedMs(); });
    released.connect(*this, [this, action = std::move(action)](Touch&) {
        // Pressed at 1000 ms, a release at 1249 acts and one at 1250 does not. A release with no
        // press before it is ignored.
        if (tempo_click1 && stage().clock().elapsedMs() - *tempo_click1 < longestTapMs) action();
    });
}

TViewerBase::TViewerBase(Layout layout, ViewerSettings settings)
    : TNavigationBase(std::move(layout)), settings_(settings) {
    barra_scorrimento_mc.hide();
}

void TViewerBase::setWindow(double w1, double h1) {
    // The mask is made once from this size, so a later change would leave the two at odds.
    if (filled_) return;
    w1_ = static_cast<int>(w1);
    h1_ = static_cast<int>(h1);
    resize(w1_, h1_ + settings_.maskShift);
}

void TViewerBase::removeItem() {
    target_mc.removeChildren();
    // The slots point to rows that were just removed, so the two must be emptied together.
    myItemArray.clear();
    target_mc_height = 0;
    setFrame("rows");
}

void TViewerBase::caricamentoInCorso(double alpha) {
    caricamento_mc.setAlpha(alpha);
    target_mc.hide();
    setFrame("loading");
}

void TViewerBase::noImage(double alpha) {
    noimage_mc.setAlpha(alpha);
    target_mc.hide();
    setFrame("noimage");
}

void TViewerBase::caricamentoFallito() {
    target_mc.hide();
    setFrame("failed");
}

void TViewerBase::stack(TViewerItem& row) {
    // The gap goes between rows only: with a gap of 5, two rows of 40 span 0 to 40 and 45 to 85.
    const double top = myItemArray.empty() ? 0 : target_mc_height + settings_.gap;
    row.setY(top);
    target_mc_height = top + row.advance();
    myItemArray.push_back({&row, top, target_mc_height});
}

void TViewerBase::finishFill() {
    if (!std::exchange(filled_, true)) {
        target_mc.setMask(Rect{0, 1.0 * settings_.maskShift, 1.0 * w1_, 1.0 * h1_});
    }
    // Rows that would fit, but for the content starting below the window's top, must be reachable too.
    const int overhang = std::max(0, settings_.startY - settings_.maskShift);
    // With a start of 10, no mask shift and a window of 300, content of 295 can be dragged, as 305
    // exceeds 300. The flag stops later fills from connecting the handlers twice.
    if (target_mc_height + overhang > h1_ && !std::exchange(draggable_, true)) {
        onPress(*this, [this] { myOnMouseDown(); });
        // Listens to the stage, so a finger lifted outside the list ends the drag as well.
        stage().fingerLifted.connect(*this, [this] { myOnMouseUp(); });
    }
    setFrame(myItemArray.empty() ? "empty" : "rows");
    barra_scorrimento_mc.moveTo(w1_ + settings_.barOffset, 5);
    target_mc.setY(settings_.startY);
    target_mc.show();
    hideRowsOutOfSight();
}

double TViewerBase::fingerY() const {
    // Measured in the parent's space, which does not shift as the content scrolls.
    return parent()->fromStage(stage().finger()).y;
}

void TViewerBase::myOnMouseDown() {
    barra_scorrimento_mc.show();
    myInitialY = static_cast<int>(fingerY());
    step_.start([this] { myOnDragEnterFrame(); });
}

void TViewerBase::myOnMouseUp() {
    barra_scorrimento_mc.hide();
    step_.start([this] { myOnDragEnterFrame2(); });
}

void TViewerBase::myOnDragEnterFrame() {
    const int dY = static_cast<int>(fingerY() - myInitialY);
    // A step without movement keeps `lastdY`, from which the glide will start.
    if (dY == 0) return;
    myInitialY = static_cast<int>(fingerY());
    lastdY = dY;
    scrollBy(dY);
}

void TViewerBase::myOnDragEnterFrame2() {
    // Cutting towards zero makes the glide end in either direction: 10 is followed by 7, 4, 2, 1
    // and 0.
    lastdY = static_cast<int>(lastdY * inertia);
    lastdY == 0 ? step_.stop() : scrollBy(lastdY);
}

void TViewerBase::scrollBy(int dY) {
    if (myItemArray.empty()) return;
    Slot& last = myItemArray.back();
    // Only the last row's bottom is refreshed; it serves as the content's height below.
    if (settings_.liveHeight) last.bottom = last.top + last.row->advance();

    const double y = target_mc.y() + dY;
    // For content 1000 high without a mask shift, y may go from -900 (-90 percent) to 50 (5
    // percent). A step past a bound is dropped whole, not shortened.
    const double p = (y - settings_.maskShift) * 100 / last.bottom;
    // Content that starts out of bounds, as a short list does, may still move towards them.
    if (p < -percentAbove || (p > percentBelow && dY > 0)) return;
    target_mc.setY(y);
    // The bar moves against the content: at -45 percent, a bar of 60 in a window of 300 stands 108
    // below the mask's top.
    barra_scorrimento_mc.setY(settings_.maskShift - p * (h1_ - barra_scorrimento_mc.height()) / 100);
    hideRowsOutOfSight();
}

void TViewerBase::hideRowsOutOfSight() {
    // Both edges are in the content's coordinates, like the slots; a row that just touches an edge
    // still counts as in sight.
    const double top = -target_mc.y();
    const double bottom = top + settings_.maskShift + h1_;
    for (const Slot& slot : myItemArray) slot.row->setInSight(slot.bottom >= top && slot.top <= bottom);
}

}  // namespace quorvo
