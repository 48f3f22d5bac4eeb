#include "support/app/AppTest.h"

#include <array>
#include <cstdlib>
#include <fstream>

#include "platform/Letters.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

AppTest::AppTest() {
    const char* size = std::getenv("QUORVO_SIZE");
    // A Thursday evening, well inside its week and month.
    options = parseOptions(
        std::array{"--size", size ? size : "320x480", "--seed", "1", "--date", "2026-03-19T21:00:00"}, Program::Driver);
    std::string folder = std::filesystem::temp_directory_path() / "quorvo-test-XXXXXX";
    options.dataDir = mkdtemp(folder.data());
    formerSink_ = setLogSink([this](std::string_view line) { log.append(line) += '\n'; });
}

AppTest::~AppTest() {
    quit();
    EXPECT_THAT(Driver::takeWarnings(), testing::IsEmpty());
    setLogSink(formerSink_);
    std::filesystem::remove_all(*options.dataDir);
}

void AppTest::launch() {
    quit();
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
    for (auto left = characterCount(this->text(path)); left > 0; --left) driver_->key(DriverKey::Backspace);
    driver_->type(text);
}

void AppTest::drag(std::string_view path, double dx, double dy) {
    constexpr int steps = 40;
    const Point from = driver_->get(path).area.centre();
    driver_->press(from);
    for (int step = 1; step <= steps; ++step) {
        driver_->move({from.x + dx * step / steps, from.y + dy * step / steps});
        wait(Stage::frameMs);
    }
    driver_->release({from.x + dx, from.y + dy});
    wait(300);
}

std::vector<std::string> AppTest::texts(std::string_view path) {
    std::vector<std::string> texts;
    for (const Shown& field : driver_->all(path)) texts.push_back(field.text.value());
    return texts;
}

void AppTest::snapshot(const std::string& name) {
    if (const char* folder = std::getenv("QUORVO_SHOTS")) driver_->shot(folder + ("/" + name) + ".png");
}

QuorvoMobileDB& AppTest::live() {
    return database();
}

std::string AppTest::storedBytes() const {
    std::ifstream file(*options.dataDir / "DaduQuorvo/QuorvoDB_114_008.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

Ref<QuorvoMobileDB> AppTest::stored() const {
    const std::string bytes = storedBytes();
    return decodeRecord<QuorvoMobileDB>(Bytes(bytes.begin(), bytes.end()), databaseTypes());
}

}  // namespace quorvo
