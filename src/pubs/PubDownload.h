#pragma once

#include "platform/Owner.h"

namespace quorvo {

/// Fetches the pubs of every country in one request. Replaces the stored pubs once a good reply is there, even if
/// whoever asked has gone; after a failure the old ones stay. `done` hears whether the download worked.
void downloadPubs(const Callback<bool>& done);

}  // namespace quorvo
