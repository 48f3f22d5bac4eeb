#include "drive/Driver.h"

#include <QClipboard>
#include <QGuiApplication>
#include <map>
#include <mutex>

#include "app/Phone.h"
#include "audio/AudioOutput.h"
#include "drive/Inspector.h"
#include "net/QtHttp.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

// Qt may call the message handler from whichever thread logs, so the list is touched under this
// lock.
std::mutex warningsLock;
std::vector<std::string> warnings;

void noteWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // A machine without a desktop has no runtime folder, and the app needs none.
    if (message.startsWith(u"QStandardPaths")) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    const std::lock_guard lock(warningsLock);
    // Debug and info messages are printed but not kept.
    if (type == QtWarningMsg || type == QtCriticalMsg) warnings.push_back(message.toStdString());
}

/// Qt without a display, unless the program has started it already.
std::unique_ptr<QGuiApplication> startQt() {
    // An application that exists already stays with its owner, and its message handler is left as
    // it was.
    if (QCoreApplication::instance()) return nullptr;
    // QGuiApplication keeps references to argc and argv, so they have to outlive it; hence the
    // statics.
    static int argc = 1;
    static std::string name = "quorvo-drive";
    static char* argv = name.data();
    // Has to be set before the application is constructed, since that is when Qt picks its
    // platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QGuiApplication>(argc, &argv);
    qInstallMessageHandler(noteWarning);
    return application;
}

// Writes down what the app asks of the system instead of doing it: no browser opens and the
// process does not exit.
class NotedSystem final : public System {
public:
    void openAddress(std::string_view address) override { opened.emplace_back(address); }
    void exit() override { exited = true; }

    std::vector<std::string> opened;
    bool exited = false;
};

// Passes playback on to a silent channel but keeps the volume the app asked for, since the inner
// channel is started at 0 and never told of changes.
struct NotedChannel final : SoundChannel {
    NotedChannel(std::shared_ptr<SoundChannel> channel, double volume) : channel(std::move(channel)), volume(volume) {}

    void setVolume(double value) override { volume = value; }
    void stop() override { channel->stop(); }
    double positionMs() const override { return channel->positionMs(); }
    bool playing() const override { return channel->playing(); }

    std::shared_ptr<SoundChannel> channel;
    double volume;
};

class NotedAudio final : public Audio {
public:
    explicit NotedAudio(const Clock& clock) : silence_(openSilentAudio(installDirectory() / "sounds", clock)) {}

    std::shared_ptr<SoundChannel> play(std::string_view sound, double startMs, int loops, double volume) override {
        started.emplace_back(sound);
        // A sound started again replaces its earlier channel here, while `started` keeps one entry
        // per start, repeats included.
        return latest[started.back()] =
                   std::make_shared<NotedChannel>(silence_->play(sound, startMs, loops, 0), volume);
    }
    double lengthMs(std::string_view sound) override { return silence_->lengthMs(sound); }

    std::vector<std::string> started;
    std::map<std::string, std::shared_ptr<NotedChannel>> latest;

private:
    std::unique_ptr<Audio> silence_;
};

}  // namespace

// Members are built in the order of their declaration and destroyed in reverse, so that order
// matters: the application comes first because Qt's objects need it, the clock comes before the
// audio that uses it, and the inspector comes after the phone whose scene it reads.
struct Driver::Rig {
    Rig(const Options& options, const Detour& detour)
        : clock(options.date.value_or(SystemClock().now())),
          random(options.seed.value_or(static_cast<std::uint64_t>(SecureRandom().next() * 0x1p53))),
          network(detour ? detour(http) : http),
          phone(options, {clock, random, network, audio, system}) {}

    void frames(double ms, bool settle) {
        // Whole frames are run, rounded up: 2.5 frames' worth of time gives 3 ticks. The small
        // threshold keeps the rounding error of repeated subtraction from adding one more.
        for (double dueMs = ms; dueMs > 1e-3; dueMs -= Stage::frameMs) {
            QCoreApplication::processEvents();
            while (settle && network.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // processEvents does not carry out deleteLater when no event loop runs around it, so
            // objects the app has discarded would pile up without this.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            clock.advance(Stage::frameMs);
            stage().tick();
        }
    }

    // Delivered at once, so the app's handlers have run by the time this returns.
    void send(QEvent&& event) { QCoreApplication::sendEvent(&phone.window(), &event); }

    void mouse(QEvent::Type type, Point at) {
        const QPointF point(at.x, at.y);
        send(QMouseEvent(type, point, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    }

    QQuickItem& topmost(std::string_view path) const {
        const auto matches = inspector.match(path);
        if (matches.isEmpty()) throw DriveError("nothing shown matches " + std::string(path));
        // Matches come in drawing order, so the last is the one painted on top.
        return *matches.last();
    }

    std::unique_ptr<QGuiApplication> qt = startQt();
    SimulatedClock clock;
    SeededRandom random;
    QtHttp http;
    Http& network;
    NotedAudio audio{clock};
    NotedSystem system;
    Phone phone;
    Inspector inspector{phone.scene()};
};

Driver::Driver(Options options, const Detour& detour) {
    if (!options.size) options.size = {referenceWidth, referenceHeight};
    rig_ = std::make_unique<Rig>(options, detour);
}

Driver::~Driver() = default;

void Driver::wait(double ms) {
    rig_->frames(ms, true);
}

void Driver::run(double ms) {
    rig_->frames(ms, false);
}

void Driver::freeze(double ms) {
    // No tick happens here, so the next frame sees the whole gap at once.
    rig_->clock.advance(ms);
}

void Driver::tap(std::string_view path) {
    QQuickItem& target = rig_->topmost(path);
    const Point centre = rig_->inspector.describe(target).area.centre();
    const QQuickItem* top = rig_->phone.scene().itemAt(centre);
    if (!top) throw DriveError(std::string(path) + " cannot be pressed at its centre");
    // A hit on a descendant counts as the target, for instance the label inside a button. Anything
    // else on top is an error, since a player could not press the target there either.
    if (top != &target && !target.isAncestorOf(top)) {
        const Clip& cover = *rig_->phone.scene().nearestClip(top);
        throw DriveError(std::string(path) + " is covered by " + cover.className() + " " + cover.name());
    }
    press(centre);
    // One frame passes between press and release, so the app ticks once with the button held.
    run(Stage::frameMs);
    release(centre);
}

void Driver::press(Point at) {
    rig_->mouse(QEvent::MouseButtonPress, at);
}

void Driver::move(Point at) {
    rig_->mouse(QEvent::MouseMove, at);
}

void Driver::release(Point at) {
    rig_->mouse(QEvent::MouseButtonRelease, at);
}

void Driver::wheel(Point at, int direction) {
    const QPointF point(at.x, at.y);
    // A step is 120 units, so direction -1 sends -120.
    const QPoint notch(0, direction * QWheelEvent::DefaultDeltasPerStep);
    rig_->send(QWheelEvent(point, point, {}, notch, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

void Driver::type(std::string_view text) {
    // Split by code point, so that an emoji of two UTF-16 units arrives as one key press and not
    // as two broken halves.
    for (const char32_t character : QString::fromStdString(std::string(text)).toUcs4()) {
        rig_->send(QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&character, 1)));
    }
}

void Driver::paste(std::string_view text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(std::string(text)));
    // Just the shortcut is sent; the text comes from the clipboard, which keeps it afterwards.
    rig_->send(QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier));
}

void Driver::key(DriverKey key) {
    const int code = key == DriverKey::Back   ? Qt::Key_Escape
                     : key == DriverKey::Next ? Qt::Key_Return
                                              : Qt::Key_Backspace;
    rig_->send(QKeyEvent(QEvent::KeyPress, code, Qt::NoModifier));
}

void Driver::setMinimised(bool minimised) {
    rig_->phone.window().setWindowState(minimised ? Qt::WindowMinimized : Qt::WindowNoState);
}

Shown Driver::get(std::string_view path) const {
    return rig_->inspector.describe(rig_->topmost(path));
}

std::vector<Shown> Driver::all(std::string_view path) const {
    std::vector<Shown> all;
    for (QQuickItem* item : rig_->inspector.match(path)) all.push_back(rig_->inspector.describe(*item));
    return all;
}

std::vector<Shown> Driver::tree() const {
    return rig_->inspector.tree();
}

Driver::State Driver::state() const {
    State state{.opened = rig_->system.opened, .exited = rig_->system.exited};
    if (const Clip* view = app().actualView()) state.actual_view = view->className();
    if (const Clip* view = app().activeView()) state.active_view = view->className();
    if (const FadeSound* track = app().music.track()) state.track = track->name();
    // With several alerts open, the last match is the topmost and the one reported.
    if (const auto messages = all("alert/message"); !messages.empty()) state.alert = messages.back().text;
    return state;
}

const std::vector<std::string>& Driver::sounds() const {
    return rig_->audio.started;
}

std::optional<Driver::Sounding> Driver::sounding(const std::string& sound) const {
    const auto found = rig_->audio.latest.find(sound);
    // A sound that was never started and one that has ended look the same to the caller.
    if (found == rig_->audio.latest.end() || !found->second->playing()) return std::nullopt;
    return Sounding{found->second->positionMs(), found->second->volume};
}

Instant Driver::now() const {
    return rig_->clock.now();
}

void Driver::shot(const std::string& file) {
    const QImage picture = rig_->phone.window().grabWindow();
    if (!picture.save(QString::fromStdString(file), "png", 80)) throw DriveError("cannot write " + file);
}

std::vector<std::string> Driver::takeWarnings() {
    const std::lock_guard lock(warningsLock);
    // Taking and emptying happen under one lock, so a warning logged meanwhile lands in this list
    // or the next and is not lost.
    return std::exchange(warnings, {});
}

}  // namespace quorvo
