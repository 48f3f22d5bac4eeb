#pragma once

#include <array>
#include <string_view>

#include "api/vo/Locale.h"

namespace quorvo {

using Rating = i_gestionale_locali_statistiche;

/// Something that a pub gets stars for.
struct RatingCategory {
    std::string_view name;
    int Rating::*mark;
};

inline constexpr int mostStars = 5;
inline constexpr std::array<RatingCategory, 7> ratingCategories{{
    {"cucina", &Rating::cucina},
    {"impiantovideo", &Rating::impiantovideo},
    {"servizio", &Rating::servizio},
    {"audio", &Rating::audio},
    {"prezzi", &Rating::prezzi},
    {"presentatore", &Rating::presentatore},
    {"tecnico", &Rating::tecnico},
}};

/// From 0, not rated, to 5, whatever the record holds.
int starsOf(const Rating& rating, const RatingCategory& category);
/// Over those who rated the category, halves going up; 0 when nobody did.
int averageStars(const RefList<Rating>& ratings, const RatingCategory& category);
/// The user's first entry; null when there is none.
Ref<Rating> findRating(const RefList<Rating>& ratings, const Text& userId);
/// The same, but a user without an entry gets an empty one.
Rating& ensureRating(RefList<Rating>& ratings, const Text& userId);
void copyMarks(const Rating& from, Rating& to);
/// "1 Voto", "3 Voti": the entries that the service holds. The player's own entry, `own`, is left out while it has no
/// mark, for it only keeps the place of a vote that the player has not cast.
std::string voteCount(const RefList<Rating>& ratings, const Ref<Rating>& own);

}  // namespace quorvo
