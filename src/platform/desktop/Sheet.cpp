#include "platform/desktop/Sheet.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace quorvo {

Sheet& Sheet::open(const char* layout) {
    stage().setFocus(nullptr);
    return stage().system().add<Sheet>(layout);
}

Sheet::Sheet(Layout layout) : Clip(std::move(layout)) {
    scaleToWidth(stage().width());
}

void Sheet::setText(std::string_view field, std::string_view text) {
    take<TextField>(field).setText(text);
}

void Sheet::dismiss() {
    dismissed();
    remove();
}

void giveSheetsTheBackKey(const Owner& owner) {
    stage().backKey.connect(owner, [](BackKey& key) {
        // Every sheet covers the stage, so the topmost is the one in the corner.
        if (auto* sheet = dynamic_cast<Sheet*>(stage().scene().clipAt({0, 0}))) {
            key.handled = true;
            sheet->dismiss();
        }
    });
}

}  // namespace quorvo
