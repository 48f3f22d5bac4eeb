#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Bytes.h"
#include "platform/display/Geometry.h"

// What the display layer asks of a scene graph. Screens never use these; they use Clip and its kin.

namespace quorvo {

class Clip;

enum class Keyboard { Default, Email, Contact };

class TextVisual {
public:
    virtual ~TextVisual() = default;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    /// `html` has been through `simpleHtml`.
    virtual void setHtml(std::string_view html) = 0;
    virtual void setColor(std::uint32_t rgb) = 0;
    virtual void setFontSize(int size) = 0;
    virtual void setCentred() = 0;
};

class InputVisual {
public:
    virtual ~InputVisual() = default;
    virtual std::string text() const = 0;
    virtual void setText(std::string_view text) = 0;
    virtual void setColor(std::uint32_t rgb) = 0;
    virtual void setMasked(bool masked) = 0;
    virtual void setKeyboard(Keyboard keyboard) = 0;
    /// In characters; what the player types or pastes beyond it is left out. 0 for no limit.
    virtual void setLongest(std::size_t characters) = 0;
    virtual void setFocused(bool focused) = 0;
    virtual void placeCaret(Point onStage) = 0;

    /// Called after each change made by the player.
    std::function<void()> edited;
};

class PictureVisual {
public:
    virtual ~PictureVisual() = default;
    /// Shows a picture file and gives its size in pixels; absent when it is no picture, or absurdly large.
    virtual std::optional<Size> show(ByteView file) = 0;
    virtual void clear() = 0;
};

/// One item of the scene graph.
class Visual {
public:
    virtual ~Visual() = default;

    /// The nearest item of that name in this item's own layout, or null.
    virtual std::unique_ptr<Visual> find(std::string_view name) const = 0;
    virtual std::string name() const = 0;
    /// The layout file that the item comes from.
    virtual std::string layout() const = 0;

    virtual void bind(Clip& clip) = 0;
    virtual Clip* clip() const = 0;
    /// The clip of the nearest item above this one that has one.
    virtual Clip* parentClip() const = 0;
    virtual void attachTo(Visual& parent) = 0;
    virtual void raise() = 0;

    virtual Point position() const = 0;
    virtual void setPosition(Point position) = 0;
    virtual void setScale(double x, double y) = 0;
    virtual void setRotation(double degrees) = 0;
    /// In the item's own units.
    virtual Rect bounds() const = 0;
    virtual void resize(Size size) = 0;
    virtual Point toStage(Point local) const = 0;
    virtual Point fromStage(Point onStage) const = 0;

    virtual bool visible() const = 0;
    virtual bool shown() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double alpha) = 0;
    virtual void setFlash(double strength) = 0;
    virtual void setMask(std::optional<Rect> window) = 0;
    virtual void setFrame(int frame) = 0;
    virtual void setFrame(std::string_view label) = 0;
    /// The numbered frames that the item declares; 1 when it declares none.
    virtual int frameCount() const = 0;

    /// Null when the item is of another kind.
    virtual std::unique_ptr<TextVisual> asText() = 0;
    virtual std::unique_ptr<InputVisual> asInput() = 0;
    virtual std::unique_ptr<PictureVisual> asPicture() = 0;
};

class Scene {
public:
    virtual ~Scene() = default;
    virtual Size size() const = 0;
    virtual std::unique_ptr<Visual> root() = 0;
    /// Builds a layout such as "shell/DashBoard"; the empty name gives an empty group. Throws when it is faulty.
    virtual std::unique_ptr<Visual> create(std::string_view layout) = 0;
    /// The clip that the topmost shown object at that point belongs to.
    virtual Clip* clipAt(Point onStage) = 0;
    /// The time that decorative motion follows.
    virtual void setClock(double elapsedMs) = 0;
};

}  // namespace quorvo
