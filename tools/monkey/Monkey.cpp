/*
 * Drives the app with weighted random input drawn from one seeded generator. `play` launches the
 * app, then alternates turns of `act` with `walkHome`, and starts the app again now and then on
 * the same data folder. The app's requests pass through `network_`, which is connected anew at
 * each launch and hands over late replies only while `wait` runs. A log sink gathers the page
 * views and notes an unreadable database, which `launch` then turns into an exception, as the
 * other checks do with what they find.
 */
#include "Monkey.h"

#include <algorithm>
#include <array>

#include "platform/display/Stage.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

constexpr int actionsBetweenWalks = 400;

constexpr std::array<const char*, 10> words{"a",          "ro",    "Roma",     "Lupo", "anna@example.org",
                                            "perché È €", "<b>&%", "Password", " ",    "' OR 1=1 --"};

/// What the app writes of its own failures, as against the routine of the log.
bool isErrorLine(std::string_view line) {
    // Matched at the start of a line and by case. "ERROR" also covers the "ERROR EOF" line that
    // marks the database as unreadable, so that one is passed on too.
    constexpr std::array<std::string_view, 6> starts{
        "ERROR", "Errore", "Write failed", "The credential", "The unreadable database", "The local service"};
    return std::any_of(starts.begin(), starts.end(),
                       [line](std::string_view start) { return line.starts_with(start); });
}

bool leadsOut(const Shown& control) {
    return control.name.starts_with("myBack") || control.name == "esci_mc" || control.name == "chiudi_partita_mc" ||
           control.className == "BackKeyboard" || control.className == "HelpIcon";
}

}  // namespace

// Members are initialised in the order of their declaration, so `options_` already holds the seed
// that the next two read. The seed must be set, as it is read unchecked. The network's is one
// higher, so that the two generators do not run through the same numbers.
Monkey::Monkey(Options options) : options_(std::move(options)), random_(*options_.seed), network_(*options_.seed + 1) {
    // The sink holds `this`, so it has to be taken out before the monkey goes.
    formerSink_ = setLogSink([this](std::string_view line) {
        constexpr std::string_view pageView = "page view ";
        if (line.starts_with(pageView)) visited_.emplace(line.substr(pageView.size()));
        fileWasUnreadable_ |= line.starts_with("ERROR EOF");
        if (isErrorLine(line) && formerSink_) formerSink_(line);
    });
}

Monkey::~Monkey() {
    // The driver goes first, while the sink and the members it writes to still exist for anything
    // logged on the way down.
    driver_.reset();
    setLogSink(formerSink_);
}

// For draws from 0 up to but not including 1, this gives 0 to count - 1: 0.99 of 6 is 5.94, cut to
// 5. A count of 0 also gives 0, so callers that index with it need a list that is not empty.
std::size_t Monkey::below(std::size_t count) {
    return static_cast<std::size_t>(random_.next() * static_cast<double>(count));
}

Point Monkey::anywhere() {
    return {random_.next() * stage().width(), random_.next() * stage().height()};
}

void Monkey::launch() {
    const bool wasRegistered = driver_ && database().is_registrato;
    // Assigning the new driver alone would build it before the old one was destroyed, and two
    // would share the data folder for a while.
    driver_.reset();
    // Each start gets a seed of its own, yet all of them follow from the first.
    options_.seed = below(1U << 30);
    driver_ = std::make_unique<Driver>(options_, [this](Http& network) -> Http& { return network_.connect(network); });
    if (fileWasUnreadable_) throw std::runtime_error("the database file did not load");
    // Nothing that the player can do takes the account away, and without its token the app would make a new one.
    if (wasRegistered && (!database().is_registrato || orEmpty(database().token).empty())) {
        throw std::runtime_error("a registered player has lost the account at a new start");
    }
}

void Monkey::play(int actions) {
    launch();
    for (int done = 0; done < actions;) {
        keen_ = chance(0.6);
        network_.setTrouble(chance(0.25) ? 0 : random_.next() * 0.5);
        // A keen monkey is given the time to finish its game.
        const auto turnLength = [this] { return actionsBetweenWalks * (keen_ && shown("Gioca_NuovaPartita") ? 3 : 1); };
        // The length is asked again before every action: a turn grows from 400 to 1200 while a
        // keen monkey sees the new game, and ends at once if that goes away after the 400th.
        for (int turn = 0; done < actions && turn < turnLength(); ++turn, ++done) {
            act();
            // Leaving the app is allowed during random play, though not in `walkHome`.
            if (driver_->state().exited) launch();
        }
        walkHome();
        if (const auto warnings = Driver::takeWarnings(); !warnings.empty()) throw std::runtime_error(warnings.front());
        if (chance(0.3)) launch();
    }
    // A last start checks the database as the final actions left it.
    launch();
}

// The limits are cumulative, so a branch's share is the distance from the one before: dragging has
// 0.8 - 0.72, or 8%. Back gets 4%, but 1% for a keen monkey, which otherwise only waits.
void Monkey::act() {
    const double dice = random_.next();
    if (dice < 0.66) {
        pressSomething();
    } else if (dice < 0.72) {
        tapAt(anywhere());
    } else if (dice < 0.8) {
        dragSomewhere();
    } else if (dice < 0.84) {
        driver_->type(words[below(words.size())]);
    } else if (dice < 0.87) {
        fillInForm();
    } else if (dice < 0.9) {
        driver_->key(chance(0.5) ? DriverKey::Next : DriverKey::Backspace);
    } else if (dice < 0.92) {
        driver_->wheel(anywhere(), chance(0.6) ? 1 : -1);
    } else if (dice < 0.94) {
        driver_->setMinimised(chance(0.4));
    } else if (dice < 0.96) {
        driver_->shot("/dev/null");
    } else if (dice < (keen_ ? 0.97 : 1)) {
        driver_->key(DriverKey::Back);
    }
    // Often too soon for a movement to end, sometimes long enough for anything to.
    wait(chance(0.3) ? 0 : random_.next() * (chance(0.7) ? 700 : 3000));
}

// Cut into steps of at most 50 ms, so that delayed replies arrive between them and close to their
// time: 120 ms runs as 50, 50 and 20.
void Monkey::wait(double ms) {
    for (; ms > 0; ms -= 50) {
        driver_->wait(std::min(ms, 50.0));
        network_.deliverDue();
    }
}

void Monkey::tapAt(Point at) {
    driver_->press(at);
    driver_->run(Stage::frameMs);
    driver_->release(at);
}

void Monkey::pressSomething() {
    if (keen_ && shown("DashBoard/A") && chance(0.3)) return tapAt(driver_->get("DashBoard/A").area.centre());
    auto controls = driver_->tree();
    std::erase_if(controls, [this](const Shown& one) { return !one.pressable || (keen_ && leadsOut(one)); });
    // A control that cannot be tapped is struck off and another drawn, so the loop ends after one
    // try for each at the latest.
    while (!controls.empty()) {
        const auto chosen = controls.begin() + static_cast<std::ptrdiff_t>(below(controls.size()));
        try {
            return driver_->tap(chosen->path);
        } catch (const DriveError&) {
            controls.erase(chosen);
        }
    }
}

void Monkey::dragSomewhere() {
    const auto handles = driver_->all("selettore_domande_mc");
    Point at = handles.empty() ? anywhere() : handles.front().area.centre();
    driver_->press(at);
    for (auto steps = below(12); steps > 0; --steps) {
        // The 0.6 makes the path drift towards smaller y: a step changes y by -90 to 60, but x by
        // -75 to 75.
        at = {at.x + (random_.next() - 0.5) * 150, at.y + (random_.next() - 0.6) * 150};
        driver_->move(at);
        wait(Stage::frameMs);
    }
    driver_->release(at);
}

void Monkey::fillInForm() {
    // Only six names, so that later forms often meet a player entered before.
    const std::string player = "giocatore" + std::to_string(below(6));
    for (const Shown& input : driver_->all("QuorvoStageTextInput")) {
        tapAt(input.area.centre());
        for (auto left = input.text->size(); left > 0; --left) driver_->key(DriverKey::Backspace);
        driver_->type(input.name.starts_with("email") ? player + "@example.org"
                      : input.name == "citta"         ? "Verona"
                                                      : player);
    }
}

void Monkey::walkHome() {
    ++walksHome_;
    driver_->setMinimised(false);
    for (int step = 0; step < 40; ++step) {
        wait(2500);
        // The view can already be the DashBoard beneath a sheet or page, so home counts only once
        // nothing covers it.
        const bool covered = shown("Sheet") || shown("HelpPage") || shown("ChiSiamoPage");
        if (!covered && driver_->state().actual_view == "DashBoard") return;
        if (!covered && shown("BackKeyboard")) {
            driver_->tap("BackKeyboard");
        } else {
            driver_->key(DriverKey::Back);
        }
        if (driver_->state().exited) throw std::runtime_error("the back key left the app from a section");
    }
    const Driver::State state = driver_->state();
    throw std::runtime_error("no way home from " + state.actual_view.value_or("nothing") + ", with the back key at " +
                             state.active_view.value_or("nothing"));
}

}  // namespace quorvo
