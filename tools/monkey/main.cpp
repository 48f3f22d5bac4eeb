// quorvo-monkey ACTIONS [the driver's options]: plays at random against an unruly network.

#include <QTemporaryDir>
#include <charconv>
#include <iostream>

#include "Monkey.h"
#include "Usage.h"

namespace {

constexpr std::string_view usage =
    "usage: quorvo-monkey ACTIONS [--seed N] [--date ISO] [--size WxH] [--dpi N] [--data-dir DIR] [--service-root "
    "URL]\n"
    "Taps, drags and presses keys ACTIONS times at random, against a network that delays, drops and spoils replies,\n"
    "and now and then checks that there is a way home and that the database file loads. The seed is 1 if not given.";

/// The number of actions, or nothing when the text is not a whole number.
std::optional<int> actionsIn(std::string_view text) {
    int actions = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), actions);
    // The whole text has to be used up: "12x" stops at the x and is refused, as are an empty text,
    // a number too large for int and "-5".
    if (error != std::errc() || end != text.data() + text.size() || actions < 0) return {};
    return actions;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quorvo;
    if (answersHelp(argc, argv, usage)) return 0;
    try {
        const std::optional<int> actions = argc < 2 ? std::nullopt : actionsIn(argv[1]);
        // Thrown before the options are read, because `argv + 2` is a valid start only when there
        // is a first argument.
        if (!actions) throw BadOption(std::string(usage.substr(0, usage.find('\n'))));
        // Declared before the monkey and so destroyed after it: the folder is removed only once
        // the driver that uses it has gone. With --data-dir it stays unused.
        const QTemporaryDir folder;
        Options options = parseOptions({argv + 2, argv + argc}, Program::Driver);
        options.dataDir = options.dataDir.value_or(folder.path().toStdString());
        options.seed = options.seed.value_or(1);

        Monkey monkey(options);
        // The first failed check leaves through the handler below with status 1, so the summary
        // appears only after a full run.
        monkey.play(*actions);
        std::cout << *actions << " actions, " << monkey.spoiledReplies() << " spoiled replies, " << monkey.walksHome()
                  << " walks home, " << monkey.visited().size() << " kinds of screen:\n";
        for (const std::string& screen : monkey.visited()) std::cout << "  " << screen << '\n';
    } catch (const std::exception& error) {
        std::cerr << "quorvo-monkey: " << error.what() << '\n';
        return 1;
    }
}
