/*
 * Runs the app through its driver against a local gateway and a temporary data folder.
 * Construction fixes the stage size, seed and date and captures the log; launching builds a driver
 * from those options, and the gestures then act on it and let its time pass. A test must launch
 * before it taps or reads the screen, while the stored database is read straight from the file.
 */
#include "support/app/AppTest.h"

#include <array>
#include <cstdlib>
#include <fstream>

#include "platform/Letters.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

// Areas come from the scene in floating point; a hair of overlap is no overlap.
constexpr double hair = 0.01;

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - hair && inner.y >= outer.y - hair &&
           inner.x + inner.width <= outer.x + outer.width + hair &&
           inner.y + inner.height <= outer.y + outer.height + hair;
}

bool overlap(const Rect& one, const Rect& other) {
    // Edges that merely touch do not count: an area ending at 100 and another starting at 99.995
    // overlap by less than the tolerance.
    return one.x + one.width > other.x + hair && other.x + other.width > one.x + hair &&
           one.y + one.height > other.y + hair && other.y + other.height > one.y + hair;
}

}  // namespace

AppTest::AppTest() {
    const char* size = std::getenv("QUORVO_SIZE");
    // A Thursday evening, well inside its week and month.
    options = parseOptions(
        std::array{"--size", size ? size : "320x480", "--seed", "1", "--date", "2026-03-19T21:00:00"}, Program::Driver);
    std::string folder = std::filesystem::temp_directory_path() / "quorvo-test-XXXXXX";
    options.dataDir = mkdtemp(folder.data());
    // The sink holds this object, so the destructor has to put the former one back.
    formerSink_ = setLogSink([this](std::string_view line) { log.append(line) += '\n'; });
}

AppTest::~AppTest() {
    // The app ends first, so that warnings from its shutdown are still collected and nothing uses
    // the folder when it is removed.
    quit();
    EXPECT_THAT(Driver::takeWarnings(), testing::IsEmpty());
    setLogSink(formerSink_);
    std::filesystem::remove_all(*options.dataDir);
}

void AppTest::launch() {
    // Assigning the new driver alone would build it while the old one still ran on the same
    // folder.
    quit();
    // The app talks to the gateway in place of the network it is handed. The gateway belongs to
    // the fixture and so keeps its state across launches.
    driver_ = std::make_unique<Driver>(options, [this](Http& network) -> Http& {
        gateway.connect(network);
        return gateway;
    });
}

void AppTest::launchToHome() {
    launch();
    tap("IntroMovie");
}

void AppTest::openSection(const std::string& key) {
    tap("DashBoard/" + key, 2000);
}

void AppTest::tap(std::string_view path, double thenMs) {
    driver_->tap(path);
    wait(thenMs);
}

void AppTest::back(double thenMs) {
    driver_->key(DriverKey::Back);
    wait(thenMs);
}

void AppTest::typeInto(std::string_view path, std::string_view text) {
    // A press on an input that has the focus would move its caret.
    stage().setFocus(nullptr);
    driver_->tap(path);
    // One Backspace goes out per character, not per byte, with the count taken before the first
    // deletion. This relies on the tap leaving the caret at the end.
    for (auto left = characterCount(this->text(path)); left > 0; --left) driver_->key(DriverKey::Backspace);
    driver_->type(text);
}

void AppTest::drag(std::string_view path, double dx, double dy) {
    constexpr int steps = 40;
    const Point from = driver_->get(path).area.centre();
    driver_->press(from);
    for (int step = 1; step <= steps; ++step) {
        // Positions are reckoned from the start, so rounding does not add up: with dx 100, step 10
        // is at 25. A frame passes after each move, letting the app see the drag as motion.
        driver_->move({from.x + dx * step / steps, from.y + dy * step / steps});
        wait(Stage::frameMs);
    }
    driver_->release({from.x + dx, from.y + dy});
    wait(300);
}

std::vector<std::string> AppTest::texts(std::string_view path) {
    std::vector<std::string> texts;
    // Throws if a matching object has no text, rather than leaving it out.
    for (const Shown& field : driver_->all(path)) texts.push_back(field.text.value());
    return texts;
}

void AppTest::snapshot(const std::string& name) {
    // The brackets make a string of the slash and the name first, since two plain character
    // pointers cannot be added.
    if (const char* folder = std::getenv("QUORVO_SHOTS")) driver_->shot(folder + ("/" + name) + ".png");
}

void AppTest::expectWhole(const std::string& path, const std::string& within, const std::vector<std::string>& beside) {
    const Shown shown = driver_->get(path);
    EXPECT_FALSE(shown.cut) << path << " shows only part of " << shown.text.value_or("");
    EXPECT_TRUE(encloses(driver_->get(within).area, shown.area)) << path << " leaves " << within;
    for (const std::string& other : beside) {
        EXPECT_FALSE(overlap(shown.area, driver_->get(other).area)) << path << " runs into " << other;
    }
}

QuorvoMobileDB& AppTest::live() {
    return database();
}

std::string AppTest::storedBytes() const {
    std::ifstream file(*options.dataDir / "DaduQuorvo/QuorvoDB_114_008.txt", std::ios::binary);
    // A file that cannot be opened gives an empty string, not an error.
    return {std::istreambuf_iterator<char>(file), {}};
}

Ref<QuorvoMobileDB> AppTest::stored() const {
    const std::string bytes = storedBytes();
    // Decoded anew at each call, so the record shows what was saved and not later changes in
    // memory.
    return decodeRecord<QuorvoMobileDB>(Bytes(bytes.begin(), bytes.end()), databaseTypes());
}

}  // namespace quorvo
