// quorvo-monkey ACTIONS [the driver's options]: plays at random against an unruly network.

#include <QTemporaryDir>
#include <iostream>

#include "Monkey.h"

int main(int argc, char** argv) {
    using namespace quorvo;
    try {
        if (argc < 2) throw BadOption("usage: quorvo-monkey ACTIONS [--seed N] [--size WxH] [--date ISO]");
        const int actions = std::stoi(argv[1]);
        const QTemporaryDir folder;
        Options options = parseOptions({argv + 2, argv + argc}, Program::Driver);
        options.dataDir = options.dataDir.value_or(folder.path().toStdString());
        options.seed = options.seed.value_or(1);

        Monkey monkey(options);
        monkey.play(actions);
        std::cout << actions << " actions, " << monkey.spoiledReplies() << " spoiled replies, " << monkey.walksHome()
                  << " walks home, " << monkey.visited().size() << " kinds of screen:\n";
        for (const std::string& screen : monkey.visited()) std::cout << "  " << screen << '\n';
    } catch (const std::exception& error) {
        std::cerr << "quorvo-monkey: " << error.what() << '\n';
        return 1;
    }
}
