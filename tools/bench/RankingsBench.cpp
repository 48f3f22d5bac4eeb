/*
 * Measures a region's ranking page at its fullest: `fill` times the building of the rows, `drag`
 * the scrolling over them. Both reach the page by tapping through the app, then give its viewer
 * records made here, so the content does not depend on the service.
 */
#include <QBuffer>
#include <QPainter>

#include "DisplayRig.h"
#include "rankings/LiveViewers.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

using Viewer = ClassificheMobileSettimanali_LiveRegione_Viewer;

Blob avatar(int index) {
    // At a width of 1080 this is 66960 / 320, cut to 209. Multiplying first keeps the precision
    // that 1080 / 320 would lose.
    const int side = 62 * stage().width() / 320;
    QImage image(side, side, QImage::Format_ARGB32);
    // 37 and 360 share no factor, so the 150 teams get 150 different hues and no two avatars are
    // alike.
    image.fill(QColor::fromHsv(index * 37 % 360, 160, 140));
    // The painter is a temporary, so it has finished with the image before the image is saved.
    QPainter(&image).drawEllipse(image.rect().adjusted(20, 20, -20, -20));
    QBuffer file;
    image.save(&file, "png");
    return makeBlob(Bytes(file.data().begin(), file.data().end()));
}

/// The longest ranking that a region can have.
RefList<i_classifiche_live_per_squadra> teams() {
    RefList<i_classifiche_live_per_squadra> teams;
    for (int index = 0; index < 150; ++index) {
        // The averages fall from 9000 by 31 a row to 4381, so the list is already in order.
        teams.push_back(makeRef<i_classifiche_live_per_squadra>({.gp_nome = "Squadra " + std::to_string(index),
                                                                 .raw_avatar = avatar(index),
                                                                 .punteggio_medio_domanda = 9000 - 31 * index}));
    }
    return teams;
}

/// Goes to the page of a region as a player would.
Viewer& openRegion(DisplayRig& rig) {
    for (const char* control :
         {"DashBoard/C", "prosegui_mc", "ClassificheMobileSettimanali_Live_Viewer_Item[1]", "prosegui_mc"}) {
        // Each tap needs the screen that the one before it opened, hence the order and the wait.
        rig.driver.tap(control);
        rig.driver.wait(2000);
    }
    return app().actualView()->take<Viewer>("UI4_mc/myViewer_mc");
}

void fill(benchmark::State& state) {
    DisplayRig rig;
    Viewer& viewer = openRegion(rig);
    // Built once, outside the loop, so that painting and compressing 150 pictures is not timed.
    const auto records = teams();
    for ([[maybe_unused]] const auto iteration : state) {
        // As in the app, the former rows go when the request leaves, and the avatars are decoded in later frames.
        state.PauseTiming();
        rig.frame();
        stage().dispatch([&] { viewer.removeItem(); });
        state.ResumeTiming();
        stage().dispatch([&] { viewer.showRecords(records); });
    }
}
BENCHMARK(fill)->Name("rankings/fill")->Iterations(30)->Unit(benchmark::kMillisecond);

void drag(benchmark::State& state) {
    DisplayRig rig;
    Viewer& viewer = openRegion(rig);
    stage().dispatch([&] { viewer.showRecords(teams()); });
    rig.timeDrag(state, {540, 1500});
}
BENCHMARK(drag)->Name("rankings/drag")->Iterations(800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvo
