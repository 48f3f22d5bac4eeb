/*
 * Keeps the tree of objects on the stage, their scale and their end of life. A clip owns the items
 * taken from its layout and the children added to it, and drives the visual that draws it. A
 * removed clip leaves its parent, is hidden and loses its callbacks at once, but is destroyed only
 * after the event, so a handler still running in it keeps a live object.
 */
#include "platform/display/Clip.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "platform/display/Stage.h"

namespace quorvo {

namespace {

std::string unqualifiedName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // "quorvo::Sheet" gives "Sheet"; without a colon rfind gives npos, and npos + 1 is 0, so the
    // whole name stays.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace

Layout::Layout(const char* file) : visual_(stage().scene().create(file)) {}

Clip::Clip(Layout layout) : visual_(std::move(layout.visual_)) {
    visual_->bind(*this);
}

Clip::~Clip() = default;

const std::string& Clip::className() const {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[typeid(*this)];
    if (name.empty()) name = unqualifiedName(typeid(*this));
    return name;
}

std::unique_ptr<Visual> Clip::find(std::string_view path) const {
    std::unique_ptr<Visual> found;
    // "a/b" looks up "a", then "b" below it; an empty path still makes one lookup.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        found = (found ? found : visual_)->find(path.substr(start, end - start));
        if (!found) throw std::logic_error("Layout " + visual_->layout() + " has no \"" + std::string(path) + '"');
        start = end + 1;
    }
    return found;
}

void Clip::adopt(Children& children, std::unique_ptr<Clip> child) {
    children.push_back(std::move(child));
    // Runs once the child is owned; a child from add() is attached to its parent only afterwards.
    children.back()->created();
}

void Clip::attach(Clip& child) {
    child.holder_ = this;
    child.visual_->attachTo(*visual_);
}

void Clip::remove() {
    // Null for items from take() and for clips already removed, so for those this does nothing.
    if (!holder_) return;
    Children& siblings = holder_->added_;
    const auto place = std::find_if(siblings.begin(), siblings.end(), [&](auto& clip) { return clip.get() == this; });
    // Moved out first, or erasing the slot would destroy the clip while its own method runs.
    auto self = std::move(*place);
    siblings.erase(place);
    discard(std::move(self));
}

void Clip::removeChildren() {
    for (auto& child : std::exchange(added_, {})) discard(std::move(child));
}

void Clip::discard(std::unique_ptr<Clip> child) {
    child->holder_ = nullptr;
    child->hide();
    child->retire();
    stage().destroyAfterEvent(std::move(child));
}

void Clip::retire() {
    silence();
    for (const auto& child : taken_) child->retire();
    for (const auto& child : added_) child->retire();
}

void Clip::setScale(double x, double y) {
    scaleX_ = x;
    scaleY_ = y;
    visual_->setScale(x, y);
}

void Clip::setWidth(double width) {
    // Bounds are unscaled, so repeated calls don't compound: a natural width of 200 set to 100
    // gives 0.5 each time. A clip without width keeps its scale.
    if (const double natural = visual_->bounds().width; natural > 0) setScale(width / natural, scaleY_);
}

void Clip::setHeight(double height) {
    if (const double natural = visual_->bounds().height; natural > 0) setScale(scaleX_, height / natural);
}

void Clip::scaleToWidth(double width) {
    if (const double natural = visual_->bounds().width; natural > 0) setScale(width / natural, width / natural);
}

Rect Clip::stageBounds() const {
    const Rect own = visual_->bounds();
    const Point a = toStage({own.x, own.y});
    const Point b = toStage({own.x + own.width, own.y + own.height});
    // A negative scale swaps the corners: a.x 50 and b.x 10 still give x 10 and width 40.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void Clip::setFrame(int frame) {
    frame_ = frame;
    visual_->setFrame(frame);
}

void Clip::onPress(Clip& control, std::function<void()> action) const {
    control.pressed.connect(*this, [action = std::move(action)](Touch&) { action(); });
}

}  // namespace quorvo
