#pragma once

#include "shell/TNavigationBase.h"

namespace quorvo {

/// How one list differs from the others, in pixels.
struct ViewerSettings {
    int maskShift = 0;
    int gap = 5;
    /// Added to the window's width.
    int barOffset = -3;
    int startY = 10;
    /// True: the bounds follow rows that grow after the fill.
    bool liveHeight = false;
};

/// A row of a list.
class TViewerItem : public TNavigationBase {
public:
    explicit TViewerItem(Layout layout) : TNavigationBase(std::move(layout)) {}

    /// How far below this row's top the next one starts, the gap aside.
    virtual double advance() const { return height(); }
    /// Told after each fill and each movement of the list.
    virtual void setInSight(bool inSight) { setVisible(inSight); }

protected:
    /// A tap is a release on the row within 250 ms of a press on it.
    void onTap(Action action);

private:
    std::optional<double> tempo_click1;
};

/// A column of rows behind a window, dragged with the finger and gliding on after it. Stands on a `Viewer` of a layout.
class TViewerBase : public TNavigationBase {
public:
    TViewerBase(Layout layout, ViewerSettings settings);

    /// The window's size in pixels; it is fixed from the first fill on.
    void setWindow(double w1, double h1);
    int rowWidth() const { return w1_; }

    /// Replaces the rows by one `Row` for each record. `fillRow(row, record, index)` must leave it at its final size.
    template <typename Row, typename Records, typename FillRow>
    void fill(const Records& records, const FillRow& fillRow) {
        removeItem();
        for (const auto& record : records) {
            Row& row = target_mc.add<Row>();
            fillRow(row, record, static_cast<int>(myItemArray.size()));
            stack(row);
        }
        finishFill();
    }

    template <typename Row>
    std::vector<Row*> rows() const {
        std::vector<Row*> found;
        for (const Slot& slot : myItemArray) {
            if (auto* row = dynamic_cast<Row*>(slot.row)) found.push_back(row);
        }
        return found;
    }

    void removeItem();
    void caricamentoInCorso(double alpha = 1);
    /// Shows the notice that there is nothing, in place of the rows.
    void noImage(double alpha = 1);
    /// Says that the service could not be reached, in place of the rows, until the list loads or is filled again.
    void caricamentoFallito();

private:
    struct Slot {
        TViewerItem* row;
        double top;
        double bottom;
    };

    void stack(TViewerItem& row);
    void finishFill();
    void myOnMouseDown();
    void myOnMouseUp();
    void myOnDragEnterFrame();
    void myOnDragEnterFrame2();
    /// Moves the content unless that would take it out of bounds.
    void scrollBy(int dY);
    void hideRowsOutOfSight();
    double fingerY() const;

    const ViewerSettings settings_;
    Clip& target_mc = take("target_mc");
    Clip& barra_scorrimento_mc = take("barra_scorrimento_mc");
    Clip& caricamento_mc = take("caricamento_mc");
    Clip& noimage_mc = take("noimage_mc");

    std::vector<Slot> myItemArray;
    int w1_ = 0;
    int h1_ = 0;
    bool filled_ = false;
    bool draggable_ = false;
    double target_mc_height = 0;
    int myInitialY = 0;
    int lastdY = 0;
    FrameStep step_;
};

}  // namespace quorvo
