// quorvo-drive: one command a line on standard input, one line of JSON in answer.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>
#include <sstream>

#include "Usage.h"
#include "drive/Driver.h"

namespace quorvo {
namespace {

// Printed for help. Nothing ties it to carryOut, so a command added there needs its line here too.
constexpr std::string_view usage =
    "usage: quorvo-drive [--size WxH] [--dpi N] [--data-dir DIR] [--service-root URL] [--seed N] [--date ISO]\n"
    "The app without a window, under a simulated clock. It reads one command a line from standard input and answers\n"
    "each with a line of JSON:\n"
    "  wait MS, run MS                 let time pass, with or without waiting for replies\n"
    "  tap PATH                        press the object's centre and release a frame later\n"
    "  press X Y, move X Y, release X Y\n"
    "  type TEXT, key back|next|backspace\n"
    "  get PATH, all PATH, tree, state\n"
    "  shot FILE                       write the stage as a PNG\n"
    "  quit";

// No value becomes JSON null. Plain strings come here as well, by conversion to optional.
QJsonValue json(const std::optional<std::string>& text) {
    return text ? QJsonValue(QString::fromStdString(*text)) : QJsonValue();
}

QJsonObject json(const Shown& shown) {
    // Null when the frame is a label, which is then written as a string.
    const int* number = std::get_if<int>(&shown.frame);
    QJsonObject object{{"class", json(shown.className)},
                       {"name", json(shown.name)},
                       {"x", shown.area.x},
                       {"y", shown.area.y},
                       {"width", shown.area.width},
                       {"height", shown.area.height},
                       {"alpha", shown.alpha},
                       {"frame", number ? QJsonValue(*number) : json(std::get<std::string>(shown.frame))}};
    // Left out altogether when absent, unlike the views in a state, which are written as null. A
    // path is there for objects listed by tree.
    if (shown.text) object["text"] = json(shown.text);
    if (!shown.path.empty()) object["path"] = json(shown.path);
    return object;
}

// For a vector of strings, the overload taking an optional has to be declared above this template,
// because lookup by argument type searches std and not this namespace.
template <typename T>
QJsonArray json(const std::vector<T>& items) {
    QJsonArray array;
    for (const T& item : items) array.append(json(item));
    return array;
}

QJsonObject json(const Driver::State& state) {
    return {{"actual_view", json(state.actual_view)},
            {"active_view", json(state.active_view)},
            {"track", json(state.track)},
            {"alert", json(state.alert)},
            {"opened", json(state.opened)},
            {"exited", state.exited}};
}

double duration(const std::string& text) {
    std::istringstream words(text);
    double ms = -1;
    // The whole argument has to be one number of 0 or more: "250" and "250 " pass, while "", "-5"
    // and "250 ms" throw.
    if (!(words >> ms) || !(words >> std::ws).eof() || ms < 0) throw DriveError("expected milliseconds");
    return ms;
}

Point point(const std::string& text) {
    std::istringstream words(text);
    Point at;
    // "120 340" gives x 120 and y 340; a missing number or anything after the second one throws.
    if (!(words >> at.x >> at.y) || !(words >> std::ws).eof()) throw DriveError("expected X Y");
    return at;
}

DriverKey key(const std::string& name) {
    if (name == "back") return DriverKey::Back;
    if (name == "next") return DriverKey::Next;
    if (name == "backspace") return DriverKey::Backspace;
    throw DriveError("the keys are back, next and backspace");
}

// Queries return their data at once. Actions fall through to the empty object at the end, to which
// serve adds "ok". Failures leave as DriveError, whether from the driver or from reading the
// argument.
QJsonObject carryOut(Driver& driver, const std::string& command, const std::string& argument) {
    if (command == "get") return json(driver.get(argument));
    // Wrapped in an object because serve needs one to put "ok" into.
    if (command == "all") return {{"items", json(driver.all(argument))}};
    if (command == "tree") return {{"items", json(driver.tree())}};
    if (command == "state") return json(driver.state());

    if (command == "wait") {
        driver.wait(duration(argument));
    } else if (command == "run") {
        driver.run(duration(argument));
    } else if (command == "tap") {
        driver.tap(argument);
    } else if (command == "press") {
        driver.press(point(argument));
    } else if (command == "move") {
        driver.move(point(argument));
    } else if (command == "release") {
        driver.release(point(argument));
    } else if (command == "type") {
        driver.type(argument);
    } else if (command == "key") {
        driver.key(key(argument));
    } else if (command == "shot") {
        driver.shot(argument);
    } else if (command != "quit") {
        // "quit" passes this test and does nothing here: it is answered like any other action, and
        // the loop in serve then stops.
        throw DriveError("unknown command \"" + command + '"');
    }
    return {};
}

void serve(Driver& driver) {
    std::string command;
    // The command is tested before the next line is read, so nothing after "quit" is taken from
    // the input. The end of the input stops the loop too.
    for (std::string line; command != "quit" && std::getline(std::cin, line);) {
        const std::size_t blank = line.find(' ');
        // Split at the first blank alone, so "type Ciao a tutti" types "Ciao a tutti", blanks
        // included. Without a blank the whole line is the command and the argument is empty.
        command = line.substr(0, blank);
        QJsonObject answer;
        try {
            answer = carryOut(driver, command, blank == std::string::npos ? "" : line.substr(blank + 1));
            answer["ok"] = true;
        } catch (const DriveError& error) {
            // A command that cannot be carried out is answered and the session goes on. Other
            // exceptions are not caught here and end the program through main.
            answer = {{"ok", false}, {"error", error.what()}};
        }
        // Compact form keeps the answer on one line, and std::endl flushes it, so a caller that
        // waits for each answer before sending its next command is not left hanging.
        std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
    }
}

}  // namespace
}  // namespace quorvo

int main(int argc, char** argv) {
    using namespace quorvo;
    // Comes before the Driver is made, so asking for help does not start the app.
    if (answersHelp(argc, argv, usage)) return 0;
    try {
        Driver driver(parseOptions({argv + 1, argv + argc}, Program::Driver));
        serve(driver);
    } catch (const std::exception& error) {
        std::cerr << "quorvo-drive: " << error.what() << '\n';
        // Exit status 2 means a bad option, 1 any other failure.
        return dynamic_cast<const BadOption*>(&error) ? 2 : 1;
    }
}
