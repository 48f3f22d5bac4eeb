#pragma once

#include "gallery/Gallery_Viewer.h"
#include "platform/display/TextField.h"

namespace quorvo {

/// The photo gallery and the museum. Their pictures are downloaded once, and can then be seen offline.
class Gallery final : public TNavigationBase {
public:
    Gallery();

    void start() override;
    void myOnBack() override { slideOutToDashBoard(); }

private:
    void myOnGallery();
    void myOnStory();
    /// `button` is the one that selects this gallery; it makes way for the other.
    void select(const std::string& code, std::string_view title, const Clip& button);

    Clip& background_legno_mc = take("background_legno_mc");
    Clip& UI_mc = take("UI_mc");
    Clip& myGallery_mc = take("UI_mc/myGallery_mc");
    Clip& myStory_mc = take("UI_mc/myStory_mc");
    TextField& titolo_txt = take<TextField>("UI_mc/titolo_mc/titolo_txt");
    Gallery_Viewer& myGalleryViewer_mc = take<Gallery_Viewer>("myGalleryViewer_mc");

    /// Only the request of the latest selection may fill the list.
    Owner selection_;
};

}  // namespace quorvo
