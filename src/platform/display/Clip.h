#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Signal.h"
#include "platform/display/Scene.h"

namespace quorvo {

/// A press, a release or a zoom gesture on its way up from the object under the finger.
struct Touch {
    Point onStage;
    /// Of a zoom gesture: +1 closer, -1 further.
    int zoom = 0;
    /// Set by a handler to keep it from the parents.
    bool stopped = false;
};

/// What a clip shows: a layout file built anew ("shell/DashBoard"), an empty group, or an item placed in a layout.
class Layout {
public:
    Layout(const char* file = "");
    explicit Layout(std::unique_ptr<Visual> placed) : visual_(std::move(placed)) {}

private:
    friend class Clip;
    std::unique_ptr<Visual> visual_;
};

/// An object on the stage. It owns its children; its origin is its top left corner.
class Clip : public Owner {
public:
    explicit Clip(Layout layout = {});
    ~Clip() override;

    /// The item that the layout places at `path`: names joined by "/", each the nearest below the one before.
    /// `T` is built from a `Layout` and `args`. Throws when the layout has no such item.
    template <typename T = Clip, typename... Args>
    T& take(std::string_view path, Args&&... args) {
        auto visual = find(path);
        if (Clip* known = visual->clip()) return dynamic_cast<T&>(*known);
        return own(taken_, std::make_unique<T>(Layout(std::move(visual)), std::forward<Args>(args)...));
    }

    /// A new child, above the others.
    template <typename T = Clip, typename... Args>
    T& add(Args&&... args) {
        T& child = own(added_, std::make_unique<T>(std::forward<Args>(args)...));
        attach(child);
        return child;
    }

    /// Takes a clip made by `add` off the stage and drops its callbacks; it is destroyed when the event ends.
    void remove();
    /// Removes every child made by `add`.
    void removeChildren();
    /// Puts it above its siblings.
    void raise() { visual_->raise(); }

    Clip* parent() const { return visual_->parentClip(); }
    std::string name() const { return visual_->name(); }
    const std::string& className() const;

    double x() const { return visual_->position().x; }
    double y() const { return visual_->position().y; }
    void setX(double x) { moveTo(x, y()); }
    void setY(double y) { moveTo(x(), y); }
    void moveTo(double x, double y) { visual_->setPosition({x, y}); }

    /// The size that the layout declares or, without one, that of all the children, hidden ones too; times the scale.
    double width() const { return visual_->bounds().width * scaleX_; }
    double height() const { return visual_->bounds().height * scaleY_; }
    /// These scale the clip.
    void setWidth(double width);
    void setHeight(double height);
    /// Scales it to that width and keeps its proportions.
    void scaleToWidth(double width);
    /// Changes the declared size, in the clip's own units, so that the layout arranges itself anew.
    void resize(double width, double height) { visual_->resize({width, height}); }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScale(double x, double y);
    void setRotation(double degrees) { visual_->setRotation(degrees); }

    Point toStage(Point local) const { return visual_->toStage(local); }
    Point fromStage(Point onStage) const { return visual_->fromStage(onStage); }
    Rect stageBounds() const;

    bool visible() const { return visual_->visible(); }
    /// Visible, and so is everything above it.
    bool shown() const { return visual_->shown(); }
    void setVisible(bool visible) { visual_->setVisible(visible); }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    double alpha() const { return visual_->alpha(); }
    void setAlpha(double alpha) { visual_->setAlpha(alpha); }
    /// The look of the flash transition, from 1 down to 0: a key turns white, anything else is veiled.
    void setFlash(double strength) { visual_->setFlash(strength); }
    /// Only what lies inside `window`, in the parent's units, is seen and pressed.
    void setMask(std::optional<Rect> window) { visual_->setMask(window); }

    /// The last numbered frame; 1 at first.
    int frame() const { return frame_; }
    void setFrame(int frame);
    void setFrame(std::string_view label) { visual_->setFrame(label); }
    /// As many as the layout declares in `frames`; 1 when it declares none.
    int frameCount() const { return visual_->frameCount(); }

    /// Runs `action` at each press on `control` for as long as this clip lives.
    void onPress(Clip& control, std::function<void()> action) const;

    /// A clip with a listener here can be pressed all over its declared size, drawn or not.
    Signal<Touch&> pressed;
    Signal<Touch&> released;
    Signal<Touch&> zoomed;

    /// Set once the clip has been fitted to the stage.
    bool scalefactor = false;

protected:
    Visual& visual() const { return *visual_; }
    /// Runs when the whole object has been built, so its class is known.
    virtual void created() {}

private:
    using Children = std::vector<std::unique_ptr<Clip>>;

    template <typename T>
    T& own(Children& children, std::unique_ptr<T> child) {
        T& result = *child;
        adopt(children, std::move(child));
        return result;
    }
    void adopt(Children& children, std::unique_ptr<Clip> child);
    void attach(Clip& child);
    std::unique_ptr<Visual> find(std::string_view path) const;
    void retire();
    static void discard(std::unique_ptr<Clip> child);

    // The children's items hang from this one, so it is destroyed after them.
    std::unique_ptr<Visual> visual_;
    Children taken_;
    Children added_;
    Clip* holder_ = nullptr;
    double scaleX_ = 1;
    double scaleY_ = 1;
    int frame_ = 1;
};

}  // namespace quorvo
