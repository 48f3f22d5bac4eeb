/*
 * Turns the marks in a pub's entries into the stars and vote counts shown for it, and finds or
 * makes the entry of one player. The marks are reached through the member pointers of
 * ratingCategories, so that table decides what is counted and copied.
 */
#include "pubs/Ratings.h"

#include <algorithm>

#include "api/Voter.h"

namespace quorvo {

namespace {

bool isMarked(const Rating& rating) {
    return std::ranges::any_of(ratingCategories,
                               [&rating](const RatingCategory& category) { return starsOf(rating, category) > 0; });
}

}  // namespace

int starsOf(const Rating& rating, const RatingCategory& category) {
    return std::clamp(rating.*category.mark, 0, mostStars);
}

int averageStars(const RefList<Rating>& ratings, const RatingCategory& category) {
    int sum = 0;
    int raters = 0;
    for (const auto& rating : ratings) {
        const int stars = starsOf(*rating, category);
        sum += stars;
        raters += stars > 0 ? 1 : 0;
    }
    // Adding half the divisor first rounds halves up in whole numbers: marks 4, 5 and 0 give sum 9
    // and 2 raters, so 20 / 4 = 5.
    return raters == 0 ? 0 : (2 * sum + raters) / (2 * raters);
}

Ref<Rating> findRating(const RefList<Rating>& ratings, const Text& userId) {
    // An entry may carry either form of the id, so both are tried.
    const std::string abbreviated = abbreviatedId(orEmpty(userId));
    for (const auto& rating : ratings) {
        if (rating->UserId == userId || rating->UserId == abbreviated) return rating;
    }
    return nullptr;
}

Rating& ensureRating(RefList<Rating>& ratings, const Text& userId) {
    if (const Ref<Rating> found = findRating(ratings, userId)) return *found;
    ratings.push_back(makeRef<Rating>({.UserId = userId}));
    return *ratings.back();
}

void copyMarks(const Rating& from, Rating& to) {
    for (const RatingCategory& category : ratingCategories) to.*category.mark = from.*category.mark;
}

std::string voteCount(const RefList<Rating>& ratings, const Ref<Rating>& own) {
    // The search keeps the unsigned subtraction below from passing zero when the list is empty.
    const bool placeOnly = own && !isMarked(*own) && std::ranges::find(ratings, own) != ratings.end();
    const std::size_t votes = ratings.size() - (placeOnly ? 1 : 0);
    return std::to_string(votes) + (votes == 1 ? " Voto" : " Voti");
}

}  // namespace quorvo
