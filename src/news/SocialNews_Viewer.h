#pragma once

#include "api/vo/SocialNews.h"
#include "shell/TViewerBase.h"

namespace quorvo {

enum class NewsNetwork { Facebook = 1, Twitter = 2, YouTube = 3 };

inline NewsNetwork networkOf(const i_AllSocialNews& record) {
    return static_cast<NewsNetwork>(record.social_network);
}

/// The posts of one network. A video has a thumbnail, and a tap opens it outside the app.
class SocialNews_Viewer final : public TViewerBase {
public:
    explicit SocialNews_Viewer(Layout layout);

    void showRecords(const std::vector<Ref<i_AllSocialNews>>& records);
};

}  // namespace quorvo
