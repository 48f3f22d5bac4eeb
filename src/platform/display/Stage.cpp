/*
 * Turns frames, touches, keys and network replies into events that run inside dispatch, where one
 * event may start another. Clips given up meanwhile wait in a list until the outermost event ends,
 * so a handler can remove the clip it belongs to. A frame first runs queued jobs within a time
 * budget, then the frame steps. Touches climb from the topmost clip through its parents until a
 * handler stops them.
 */
#include "platform/display/Stage.h"

#include "platform/display/TextInput.h"

namespace quorvo {

namespace {

constexpr double jobBudgetMs = 6;

Stage* current = nullptr;

class StageHttp final : public Http {
public:
    StageHttp(Stage& stage, Http& network) : stage_(stage), network_(network) {}

    void send(HttpRequest request, Callback<const HttpResponse&> done) override {
        const auto deliver = [this, done](const HttpResponse& response) { stage_.dispatch([&] { done(response); }); };
        network_.send(std::move(request), {stage_, deliver});
    }
    bool busy() const override { return network_.busy(); }

private:
    Stage& stage_;
    Http& network_;
};

}  // namespace

Stage& stage() {
    return *current;
}

Stage::Stage(Scene& scene, const Clock& clock, Http& network, int dpi)
    : scene_(scene), clock_(clock), dpi_(dpi), http_(std::make_unique<StageHttp>(*this, network)) {
    // A clip may ask for stage() while it is built, so this comes before the first one. The
    // destructor clears it only after the clips are gone.
    current = this;
    root_ = std::make_unique<Clip>(Layout(scene.root()));
    content_ = &root_->add();
    system_ = &root_->add();
}

Stage::~Stage() {
    removed_.clear();
    root_.reset();
    current = nullptr;
}

void Stage::dispatch(const std::function<void()>& event) {
    ++eventDepth_;
    event();
    // Destroying a clip may give up further ones, so the list is swapped out and looked at again
    // until it stays empty.
    if (--eventDepth_ > 0) return;
    while (!removed_.empty()) std::exchange(removed_, {});
}

void Stage::tick() {
    const double start = clock_.elapsedMs();
    scene_.setClock(start);
    if (focus_ && !focus_->shown()) dispatch([this] { setFocus(nullptr); });

    // The count is fixed first, so a job queued by a job waits for the next frame. The budget is
    // checked before a job, not during it: of jobs that take 4 ms, two run and the third waits.
    for (std::size_t left = jobs_.size(); left > 0 && clock_.elapsedMs() - start < jobBudgetMs; --left) {
        const Callback<> job = std::move(jobs_.front());
        jobs_.pop_front();
        dispatch(job);
    }

    std::erase_if(steps_, [](const auto& step) { return step.expired(); });
    // Steps started during this frame first run in the next.
    for (std::size_t index = 0, count = steps_.size(); index < count; ++index) {
        // The lock keeps the step alive while it runs, even when it drops its own pointer.
        if (const auto step = steps_[index].lock()) dispatch(*step);
    }
}

void Stage::bubble(Signal<Touch&> Clip::*signal, Touch touch) {
    // The path is fixed first, since a handler may change the tree.
    std::vector<Watched<Clip>> path;
    for (Clip* clip = scene_.clipAt(touch.onStage); clip; clip = clip->parent()) path.emplace_back(clip);
    for (Clip* clip : path) {
        if (clip && !touch.stopped) (clip->*signal)(touch);
    }
}

void Stage::press(Point at) {
    finger_ = at;
    fingerDown_ = true;
    dispatch([&] {
        if (focus_ && scene_.clipAt(at) != focus_) setFocus(nullptr);
        bubble(&Clip::pressed, {at});
    });
}

void Stage::move(Point at) {
    if (!fingerDown_) return;
    finger_ = at;
    dispatch([this] { fingerMoved(); });
}

void Stage::release(Point at) {
    if (!std::exchange(fingerDown_, false)) return;
    finger_ = at;
    dispatch([&] {
        bubble(&Clip::released, {at});
        fingerLifted();
    });
}

void Stage::zoom(Point at, int direction) {
    dispatch([&] { bubble(&Clip::zoomed, {at, direction}); });
}

void Stage::back() {
    BackKey key;
    dispatch([&] { backKey(key); });
}

void Stage::next() {
    if (focus_) dispatch([this] { focus_->nextKey(); });
}

void Stage::setActive(bool active) {
    if (std::exchange(active_, active) == active) return;
    dispatch([&] { (active ? activated : deactivated)(); });
}

TextInput* Stage::focus() const {
    return focus_;
}

void Stage::setFocus(TextInput* input) {
    if (focus_ == input) return;
    // The focus has already changed when the former input hears that it lost it, so a blur() from
    // its handlers does nothing.
    if (TextInput* former = std::exchange(focus_, input)) former->setFocused(false);
    if (input) input->setFocused(true);
}

}  // namespace quorvo
