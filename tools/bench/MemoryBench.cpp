#include "DisplayRig.h"
#include "Resident.h"

namespace quorvo {
namespace {

/// From the home screen into each section, and back.
void roundTrip(DisplayRig& rig) {
    const auto settle = [&](double ms) {
        rig.driver.wait(ms);
        rig.frame();
    };
    for (const std::string key : {"A", "B", "C", "D", "E"}) {
        rig.driver.tap("DashBoard/" + key);
        settle(3000);
        if (!rig.driver.all("prosegui_mc").empty()) rig.driver.tap("prosegui_mc");
        settle(1000);
        rig.driver.key(DriverKey::Back);
        settle(1000);
    }
}

void roundTrips(benchmark::State& state) {
    DisplayRig rig;
    // The first visits fill the database and the caches, which are there to stay.
    for (int visit = 0; visit < 10; ++visit) roundTrip(rig);
    const double before = residentMegabytes("self");
    for ([[maybe_unused]] const auto iteration : state) roundTrip(rig);
    state.counters["added_MB"] = residentMegabytes("self") - before;
}
BENCHMARK(roundTrips)->Name("memory/round_trips")->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvo
