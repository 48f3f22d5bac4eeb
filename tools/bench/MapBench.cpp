/*
 * Times the frames of a finger dragging a crowded map, built directly on the stage with the app's
 * own tile settings.
 */
#include "DisplayRig.h"
#include "platform/map/MapView.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {
namespace {

// Northern Italy under 5,000 markers, dragged to and fro while its tiles arrive.
void dragMap(benchmark::State& state) {
    DisplayRig rig;
    app().actualView()->hide();
    auto& map = stage().content().add<MapView>(app().configuration.mapTileAddress, app().configuration.mapCredit);
    std::vector<MapMarker> markers(5000);
    for (int index = 0; index < std::ssize(markers); ++index) {
        // Index 100 gives 37.3 and 16.9 + 0.1, that is 17.0. As 97 and 101 share no factor, no two
        // of the 5000 markers get the same pair.
        markers[index].point = {37 + index % 97 * 0.1, 7 + index % 101 * 0.1};
    }
    map.addCollection(makeMarkerCollection(std::move(markers)));
    map.setZoom(7);
    map.setCentre({45, 11});
    rig.driver.wait(1000);
    rig.driver.press({500, 1500});
    // A quarter of the travel: 7.5 pixels a frame, and 3000 at the farthest.
    rig.timeFrames(state, [&](double travel) { rig.driver.move({500, 1500 + travel / 4}); });
}
BENCHMARK(dragMap)->Name("map/drag_frame")->Iterations(800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvo
