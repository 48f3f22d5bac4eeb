/*
 * Drops the picture on show at each request, then decodes the new file in a later job of the stage
 * or when the network replies.
 */
#include "platform/display/Picture.h"

#include <stdexcept>

#include "platform/display/Stage.h"

namespace quorvo {

Picture::Picture(Layout layout) : Clip(std::move(layout)), image_(visual().asPicture()) {
    if (!image_) throw std::logic_error('"' + name() + "\" of layout " + visual().layout() + " is no Picture");
}

void Picture::load(ByteView file, Loaded done) {
    clear();
    // The caller's bytes may be gone by the time the job runs, so the job keeps a copy.
    const auto copy = std::make_shared<const Bytes>(file.begin(), file.end());
    stage().later({loading_, [this, copy, done = std::move(done)] { decode(*copy, done); }});
}

void Picture::loadUrl(std::string url, Loaded done) {
    clear();
    const auto arrived = [this, done = std::move(done)](const HttpResponse& response) {
        // A failed request goes on as an empty file, so that `done` hears of it too.
        decode(response.failure ? ByteView() : ByteView(response.body), done);
    };
    stage().http().send({.url = std::move(url)}, {loading_, arrived});
}

void Picture::clear() {
    loading_.renew();
    image_->clear();
}

void Picture::decode(ByteView file, const Loaded& done) {
    const auto size = image_->show(file);
    if (done) done(size);
}

}  // namespace quorvo
