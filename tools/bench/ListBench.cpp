/*
 * Scrolls the same 150 rows in two ways: `drag` moves a finger over a `TViewerBase`, and
 * `bareDrag` shifts a plain clip that holds all the rows. Comparing the two shows what the viewer
 * and the touch handling add or save.
 */
#include "DisplayRig.h"
#include "platform/display/TextField.h"
#include "shell/TViewerBase.h"

namespace quorvo {
namespace {

constexpr int rowCount = 150;

class Row final : public TViewerItem {
public:
    Row() : TViewerItem("bench/ListRow") {}

    void setData(int index) {
        take<TextField>("place").setText(std::to_string(index + 1) + "°");
        take<TextField>("name").setText("Giocatore " + std::to_string(index));
        scaleToWidth(stage().width());
    }
};

Clip& showList() {
    Clip& screen = stage().content().add("bench/List");
    TNavigationBase::calculateScaleFactorWH(screen.take("wood"));
    return screen;
}

void drag(benchmark::State& state) {
    DisplayRig rig;
    auto& viewer = showList().take<TViewerBase>("viewer", ViewerSettings{});
    viewer.setWindow(stage().width(), stage().height());
    // The vector supplies only the number of rows; the text of each comes from its index.
    viewer.fill<Row>(std::vector<int>(rowCount), [](Row& row, int, int index) { row.setData(index); });
    rig.timeDrag(state, {540, 1500});
}
// 800 passes make one full journey of `timeFrames`, up and back down.
BENCHMARK(drag)->Name("list/drag")->Iterations(800)->Unit(benchmark::kMillisecond);

void bareDrag(benchmark::State& state) {
    DisplayRig rig;
    Clip& content = showList().take("bare").add();
    for (int index = 0; index < rowCount; ++index) {
        Row& row = content.add<Row>();
        row.setData(index);
        // The height is read after `setData`, which has scaled the row by then.
        row.setY(index * (row.height() + 5));
    }
    rig.timeFrames(state, [&](double travel) { content.setY(travel); });
}
BENCHMARK(bareDrag)->Name("list/bare_drag")->Iterations(800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvo
