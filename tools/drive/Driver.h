#pragma once

#include <vector>

#include "app/Options.h"
#include "drive/Shown.h"
#include "platform/Http.h"

namespace quorvo {

enum class DriverKey { Back, Next, Backspace };

/// The whole app without a window, under a simulated clock. It has no way in but the player's.
class Driver {
public:
    struct State {
        /// Class names.
        std::optional<std::string> actual_view;
        std::optional<std::string> active_view;
        std::optional<std::string> track;
        std::optional<std::string> alert;
        std::vector<std::string> opened;
        bool exited = false;
    };

    struct Sounding {
        double positionMs;
        double volume;
    };

    /// Gets the real network and returns the one that the app is to use.
    using Detour = std::function<Http&(Http&)>;

    /// One at a time.
    explicit Driver(Options options, const Detour& detour = {});
    ~Driver();

    /// Advances the clock frame by frame; before each frame, every request under way finishes.
    void wait(double ms);
    /// The same without waiting for replies.
    void run(double ms);
    /// Lets time pass without a frame, as on a phone that stalls.
    void freeze(double ms);

    /// Presses the centre of the object and releases a frame later. Throws if something else covers it there.
    void tap(std::string_view path);
    void press(Point at);
    void move(Point at);
    void release(Point at);
    /// One notch of the wheel: +1 closer, -1 further.
    void wheel(Point at, int direction);
    void type(std::string_view text);
    /// Puts the text on the clipboard and pastes it where the focus is.
    void paste(std::string_view text);
    void key(DriverKey key);
    void setMinimised(bool minimised);

    /// The topmost match. Throws when there is none.
    Shown get(std::string_view path) const;
    std::vector<Shown> all(std::string_view path) const;
    std::vector<Shown> tree() const;
    State state() const;
    /// The name of every sound started so far.
    const std::vector<std::string>& sounds() const;
    /// The latest playback of that sound, while it lasts.
    std::optional<Sounding> sounding(const std::string& sound) const;
    Instant now() const;

    void shot(const std::string& file);
    /// What Qt has complained of so far, such as a faulty binding in a layout; the list starts afresh.
    static std::vector<std::string> takeWarnings();

private:
    struct Rig;
    std::unique_ptr<Rig> rig_;
};

}  // namespace quorvo
