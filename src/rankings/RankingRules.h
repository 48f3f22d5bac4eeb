#pragma once

#include "api/Entity/Mobile/PartiteSettimanali/vo/Classifica.h"
#include "api/Security/vo/ClassificaLive.h"

// What the rankings make of the service's replies, apart from any screen.

namespace quorvo {

using WeeklyRows = RefList<i_ClassificaMobileSingle>;

inline constexpr int categoryCount = 5;

/// Over a category's ranking: "Esordienti" for 0.
std::string_view categoryTitle(int categoria);
/// Of one player: "Esordiente" for 0; "" for a number that is no category.
std::string_view categoryName(int categoria);
/// The row's category; nothing when it is none of the five.
std::optional<int> categoryOf(const i_ClassificaMobileSingle& row);
/// The category whose ranking opens first: the player's own or, without one, the middle one.
int openingCategory(const r_ClassificaMobileSingle& position);

/// Absent when the reply has none.
WeeklyRows rowsOf(const r_ClassificaMobileSingle& reply);

/// Keeps the rows of one category, in their order.
struct MobileFilter {
    int categoria = 0;

    WeeklyRows classificaMobileCategoria(const WeeklyRows& rows) const;
};

/// What the footer says for an error code that means the player has no standing; nothing for any other code.
std::optional<std::string_view> missingStandingText(std::string_view code);

/// The regions' leaders, preceded once more by the first of those with the best average: the national champion.
RefList<i_classifiche_live_per_nazione> withChampionFirst(const RefList<i_classifiche_live_per_nazione>& leaders);
/// 0 when the text is no number.
int regionNumber(const Text& regione);
/// The rows of some lists grow paler down the list, but stay readable.
double fadedAlpha(int index);

/// "05/03/2026".
std::string paddedDate(const LocalTime& day);

}  // namespace quorvo
