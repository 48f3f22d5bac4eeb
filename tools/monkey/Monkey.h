#pragma once

#include <set>

#include "UnrulyNetwork.h"
#include "drive/Driver.h"
#include "platform/Log.h"

namespace quorvo {

/// Plays the app at random, and now and then checks that there is a way home and that the database file loads.
/// Throws std::runtime_error at the first thing that is wrong.
class Monkey {
public:
    /// `options` has a seed and a data folder.
    explicit Monkey(Options options);
    ~Monkey();

    void play(int actions);

    /// The classes of the screens, panels and rows that were made.
    const std::set<std::string, std::less<>>& visited() const { return visited_; }
    int spoiledReplies() const { return network_.spoiled(); }
    int walksHome() const { return walksHome_; }

private:
    void launch();
    void act();
    void pressSomething();
    void dragSomewhere();
    void fillInForm();
    void tapAt(Point at);
    void wait(double ms);
    void walkHome();
    bool shown(std::string_view path) const { return !driver_->all(path).empty(); }
    bool chance(double share) { return random_.next() < share; }
    std::size_t below(std::size_t count);
    Point anywhere();

    Options options_;
    SeededRandom random_;
    UnrulyNetwork network_;
    std::set<std::string, std::less<>> visited_;
    bool fileWasUnreadable_ = false;
    LogSink formerSink_;
    std::unique_ptr<Driver> driver_;
    /// A keen monkey makes for the quiz and shuns the ways out, and so gets to the end of a game.
    bool keen_ = false;
    int walksHome_ = 0;
};

}  // namespace quorvo
