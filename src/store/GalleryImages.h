#pragma once

#include "store/QuorvoMobileDB.h"

// The pictures kept on the device, by gallery code, so that each crosses the network once.

namespace quorvo {

/// The ids to send with a request; the service answers with the other pictures.
List<Text> createArrayImageAlreadyDownloaded(const QuorvoMobileDB& db, std::string_view code);

/// Appends the received pictures and returns all those of the code, older downloads first. The caller writes the file.
RefList<i_GalleryImage> mergeImageDownloaded(QuorvoMobileDB& db, std::string_view code,
                                             const RefList<i_GalleryImage>& received);

/// What there is to show when the service cannot be reached.
RefList<i_GalleryImage> storedGalleryImages(const QuorvoMobileDB& db, std::string_view code);

}  // namespace quorvo
