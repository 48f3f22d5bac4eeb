/*
 * Shows each post as a row with its text, and turns video posts into rows that open their address
 * on a tap. showRecords() makes the rows, and setData() in each picks between the plain form and
 * showVideo().
 */
#include "news/SocialNews_Viewer.h"

#include "platform/Letters.h"
#include "platform/System.h"
#include "platform/display/Picture.h"
#include "platform/display/TextField.h"
#include "shell/QuorvoMobile.h"

namespace quorvo {

namespace {

/// Any other kind of address could start a program, a call or a message on the device.
bool isWebAddress(std::string_view address) {
    // Lower case first, so that a scheme in capitals passes too. An address without a scheme is
    // refused.
    const std::string lower = lowerCase(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

class SocialNews_Viewer_Item final : public TViewerItem {
public:
    SocialNews_Viewer_Item() : TViewerItem("news/SocialNews_Viewer_Item") {}

    void setData(int w, const i_AllSocialNews& record) {
        if (networkOf(record) == NewsNetwork::YouTube) showVideo(record);
        // The description is preferred; the title stands in when the description is absent or
        // empty.
        testo_txt.setText(orEmpty(orEmpty(record.descrizione).empty() ? record.titolo : record.descrizione));
        testi_mc.scaleToWidth(w);
    }

private:
    void showVideo(const i_AllSocialNews& record) {
        setFrame(2);
        if (hasBytes(record.immagine)) target_mc.load(*record.immagine);
        // The handler keeps its own copy of the address, as the tap comes long after this call.
        // The sound is played even when the address is then refused.
        onTap([address = orEmpty(record.video_url)] {
            sound_Avanti();
            if (isWebAddress(address)) device().system.openAddress(address);
        });
    }

    Clip& testi_mc = take("testi_mc");
    TextField& testo_txt = take<TextField>("testi_mc/testo_txt");
    Picture& target_mc = take<Picture>("testi_mc/target_mc");
};

}  // namespace

SocialNews_Viewer::SocialNews_Viewer(Layout layout)
    : TViewerBase(std::move(layout), {.maskShift = 5, .gap = 1, .barOffset = -5, .startY = 0}) {}

void SocialNews_Viewer::showRecords(const std::vector<Ref<i_AllSocialNews>>& records) {
    fill<SocialNews_Viewer_Item>(records,
                                 [this](auto& row, const auto& record, int) { row.setData(rowWidth(), *record); });
}

}  // namespace quorvo
