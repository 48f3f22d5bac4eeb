#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "app/Phone.h"
#include "audio/AudioOutput.h"
#include "net/QtHttp.h"
#include "platform/Log.h"

namespace quorvo {
namespace {

class DesktopSystem final : public System {
public:
    void openAddress(std::string_view address) override {
        QDesktopServices::openUrl(QUrl(QString::fromStdString(std::string(address))));
    }
    void exit() override { QCoreApplication::quit(); }
};

/// Qt aborts, with a page of advice, when it cannot reach a display.
void endPlainlyWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    std::fputs("quorvo-mobile: there is no display to open a window on\n", stderr);
    std::_Exit(1);
}

Size phoneThatFitsTheScreen() {
    const int ninth = std::clamp(QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10 / 16, 20, 120);
    return {9.0 * ninth, 16.0 * ninth};
}

int run(Options options, char** argv) {
    // The options are ours; Qt sees only the program's name.
    int argc = 1;
    const QtMessageHandler usual = qInstallMessageHandler(endPlainlyWithoutDisplay);
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(usual);
    if (!options.size) options.size = phoneThatFitsTheScreen();

    SystemClock clock;
    SeededRandom random(static_cast<std::uint64_t>(SecureRandom().next() * 0x1p53));
    QtHttp network;
    const auto audio = openAudio(installDirectory() / "sounds", clock);
    DesktopSystem system;
    Phone phone(options, {clock, random, network, *audio, system});

    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, [&] {
        // The timer counts whole milliseconds; aiming at the next frame's time keeps the rate at 60.
        frames.start(static_cast<int>(std::ceil(Stage::frameMs - std::fmod(clock.elapsedMs(), Stage::frameMs))));
        stage().tick();
    });
    frames.start(0);
    QObject::connect(
        &phone.window(), &QQuickWindow::frameSwapped, &frames, [] { trace("first frame"); }, Qt::SingleShotConnection);
    phone.window().show();
    return QGuiApplication::exec();
}

}  // namespace
}  // namespace quorvo

int main(int argc, char** argv) {
    using namespace quorvo;
    try {
        return run(parseOptions({argv + 1, argv + argc}, Program::App), argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quorvo-mobile: %s\n", error.what());
        return dynamic_cast<const BadOption*>(&error) ? 2 : 1;
    }
}
