#pragma once

#include <functional>
#include <span>
#include <vector>

#include "service/pictures/Posters.h"
#include "service/sample/Pubs.h"

namespace quorvo::service {

/// A picture with its captions; drawn only when somebody asks for it.
struct Photo {
    std::string id;
    std::string title;
    std::string caption;
    int daysOld = 0;
    std::function<Drawing()> draw;
};

/// Newest first; empty for a code that names no gallery.
std::vector<Photo> galleryPhotos(std::string_view code);
/// Empty for a pub whose evenings have not begun.
std::vector<Photo> pubPhotos(const Pub& pub);

/// The invented businesses behind the adverts and the sponsor pictures.
std::span<const Brand> brands();

struct NewsItem {
    enum class Network { Facebook = 1, Twitter = 2, YouTube = 3 };
    Network network;
    std::string title;
    std::string text;
    /// These two only for a video.
    std::string videoAddress;
    std::function<Drawing()> drawThumbnail;
};

std::vector<NewsItem> news();

}  // namespace quorvo::service
