#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "platform/Log.h"
#include "store/QuorvoMobileDB.h"
#include "support/app/Gateway.h"

namespace quorvo {

/// The whole app with its local service, in a folder of its own, played through the driver. A warning of Qt's fails
/// the test. With QUORVO_SHOTS=<folder> the tests leave their screenshots there; QUORVO_SIZE=WxH changes their stage.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    /// Starts the app at its intro. A running one is cut off first, as by a kill.
    void launch();
    /// Starts the app and skips the intro.
    void launchToHome();
    /// From the home screen, by the key of that letter.
    void openSection(const std::string& key);
    void quit() { driver_.reset(); }

    Driver& driver() { return *driver_; }
    void wait(double ms) { driver_->wait(ms); }
    /// Taps, and waits for what follows.
    void tap(std::string_view path, double thenMs = 1000);
    void back(double thenMs = 1000);
    /// Taps the input, empties it and types.
    void typeInto(std::string_view path, std::string_view text);
    /// Drags from the object's centre, slowly enough not to be a tap, and lets the glide end.
    void drag(std::string_view path, double dx, double dy);
    /// Goes on past a sponsor's preview, which closes by itself when it has no picture to show.
    void passPreview() {
        wait(800);
        if (shown("prosegui_mc")) tap("prosegui_mc");
    }

    bool shown(std::string_view path) { return !driver_->all(path).empty(); }
    std::string text(std::string_view path) { return driver_->get(path).text.value(); }
    std::vector<std::string> texts(std::string_view path);
    int frame(std::string_view path) { return std::get<int>(driver_->get(path).frame); }
    double alpha(std::string_view path) { return driver_->get(path).alpha; }
    std::string actualView() { return driver_->state().actual_view.value_or(""); }
    std::string activeView() { return driver_->state().active_view.value_or(""); }
    std::string alert() { return driver_->state().alert.value_or(""); }
    void snapshot(const std::string& name);
    /// Fails unless the text at `path` is shown whole, inside `within`, and clear of each of `beside`.
    void expectWhole(const std::string& path, const std::string& within, const std::vector<std::string>& beside = {});

    /// The database in memory, for a test to arrange what the player could only come by slowly.
    static QuorvoMobileDB& live();
    /// The database as its file holds it now.
    Ref<QuorvoMobileDB> stored() const;
    std::string storedBytes() const;

    /// Read at each launch.
    Options options;
    Gateway gateway;
    std::string log;

private:
    LogSink formerSink_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace quorvo
