#pragma once

#include "api/SharedType/vo/Errore.h"

namespace quorvo {

/// A news item from a social network.
struct i_AllSocialNews {
    int social_network = 0;  ///< 1 Facebook, 2 Twitter, 3 YouTube.
    Text titolo;
    Text descrizione;
    Blob immagine;
    Text video_url;

    static const amf::Class& wire();
};

struct r_AllSocialNews : Envelope {
    RefList<i_AllSocialNews> result;

    static const amf::Class& wire();
};

}  // namespace quorvo
