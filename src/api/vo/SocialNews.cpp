/*
 * Lists the members of a social news item and of the reply that carries a list of them.
 */
#include "api/vo/SocialNews.h"

#include "api/Members.h"

namespace quorvo {

QUORVO_RECORD(i_AllSocialNews, "QuorvoAPI.i_AllSocialNews", FIELD(social_network), FIELD(titolo), FIELD(descrizione),
              FIELD(immagine), FIELD(video_url))

QUORVO_RECORD(r_AllSocialNews, "QuorvoAPI.r_AllSocialNews", FIELD(code), FIELD(result))

}  // namespace quorvo
