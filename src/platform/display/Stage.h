#pragma once

#include <deque>

#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/display/Clip.h"

namespace quorvo {

class TextInput;

struct BackKey {
    /// Set by whoever takes the key: a dialog comes before the app.
    bool handled = false;
};

/// The phone's screen and the app's one event loop: frames, touches, keys and replies pass through here one at a time.
class Stage : public Owner {
public:
    static constexpr double frameMs = 1000.0 / 60;

    Stage(Scene& scene, const Clock& clock, Http& network, int dpi);
    ~Stage() override;

    int width() const { return static_cast<int>(scene_.size().width); }
    int height() const { return static_cast<int>(scene_.size().height); }
    int dpi() const { return dpi_; }
    /// Pixels to a unit of the reference width.
    double scale() const { return width() / referenceWidth; }
    const Clock& clock() const { return clock_; }
    Scene& scene() const { return scene_; }
    /// The network, with each reply delivered as an event of this stage.
    Http& http() const { return *http_; }

    /// Holds the app.
    Clip& content() const { return *content_; }
    /// Holds what the device lays over the app: the banner and the dialogs.
    Clip& system() const { return *system_; }

    /// Where the finger is, or was last.
    Point finger() const { return finger_; }
    TextInput* focus() const;
    void setFocus(TextInput* input);

    Signal<> fingerMoved;
    /// Wherever it was, also off the stage; after the objects under it have heard.
    Signal<> fingerLifted;
    Signal<BackKey&> backKey;
    Signal<> resized;
    Signal<> activated;
    Signal<> deactivated;

    /// Runs `job` at the start of a coming frame, a few jobs to a frame, so that the screen keeps moving.
    void later(Callback<> job) { jobs_.push_back(std::move(job)); }
    /// Runs `step` at every frame until it expires. See FrameStep.
    void everyFrame(std::weak_ptr<std::function<void()>> step) { steps_.push_back(std::move(step)); }
    void destroyAfterEvent(std::unique_ptr<Clip> clip) { removed_.push_back(std::move(clip)); }

    // The way in, for the window.
    void tick();
    void press(Point at);
    void move(Point at);
    void release(Point at);
    void zoom(Point at, int direction);
    void back();
    void next();
    void setActive(bool active);
    /// Runs any other event.
    void dispatch(const std::function<void()>& event);

private:
    void bubble(Signal<Touch&> Clip::*signal, Touch touch);

    Scene& scene_;
    const Clock& clock_;
    int dpi_;
    std::unique_ptr<Http> http_;
    Point finger_;
    bool fingerDown_ = false;
    bool active_ = true;
    int eventDepth_ = 0;
    Watched<TextInput> focus_;
    std::deque<Callback<>> jobs_;
    std::vector<std::weak_ptr<std::function<void()>>> steps_;
    std::unique_ptr<Clip> root_;
    Clip* content_ = nullptr;
    Clip* system_ = nullptr;
    std::vector<std::unique_ptr<Clip>> removed_;
};

/// The one stage of the running app.
Stage& stage();

}  // namespace quorvo
