/*
 * Fits a list of pictures into the space left below it and gives each picture a row.
 */
#include "gallery/Gallery_Viewer.h"

#include "gallery/Gallery_Viewer_Item.h"

namespace quorvo {

namespace {

constexpr ViewerSettings settings{.maskShift = 5, .gap = 5, .barOffset = -5, .startY = 10, .liveHeight = true};

}  // namespace

Gallery_Viewer::Gallery_Viewer(Layout layout) : TViewerBase(std::move(layout), settings) {}

void Gallery_Viewer::showImmagini(const RefList<i_GalleryImage>& images, bool showDetails) {
    // On a stage 480 high, a list at y 60 gets a window of 480 - 60 - 5 = 415.
    setWindow(stage().width(), stage().height() - y() - settings.maskShift);
    fill<Gallery_Viewer_Item>(images,
                              [&](auto& row, const auto& image, int) { row.setData(rowWidth(), *image, showDetails); });
}

}  // namespace quorvo
