/*
 * Wraps a layout item that must offer text, refusing another kind at construction, and filters
 * HTML before the item gets it.
 */
#include "platform/display/TextField.h"

#include <stdexcept>

#include "platform/display/Html.h"

namespace quorvo {

TextField::TextField(Layout layout) : Clip(std::move(layout)), label_(visual().asText()) {
    if (!label_) throw std::logic_error('"' + name() + "\" of layout " + visual().layout() + " is no Label");
}

void TextField::setHtml(std::string_view html) {
    label_->setHtml(simpleHtml(html));
}

}  // namespace quorvo
