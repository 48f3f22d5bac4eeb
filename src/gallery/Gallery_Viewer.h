#pragma once

#include "api/Entity/Web/vo/Gallery.h"
#include "shell/TViewerBase.h"

namespace quorvo {

/// A list of pictures, for the gallery and for a pub's card. Stands on a `Viewer` of a layout.
class Gallery_Viewer final : public TViewerBase {
public:
    explicit Gallery_Viewer(Layout layout);

    /// One row for each picture. The list reaches from where it stands at the first call to the bottom of the stage.
    void showImmagini(const RefList<i_GalleryImage>& images, bool showDetails = true);
    /// The width in pixels to ask of the service.
    static int getImageWidth() { return stage().width() - 35; }
};

}  // namespace quorvo
