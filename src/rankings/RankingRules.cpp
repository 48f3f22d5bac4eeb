/*
 * Turns the service's replies into what the rankings show, in functions that keep no state of
 * their own. They choose and name categories, filter rows, find the champion and format values, so
 * that the panels need only pass the results on.
 */
#include "rankings/RankingRules.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "api/ErrorCodes.h"
#include "shell/Formats.h"

namespace quorvo {

namespace {

/// The two names of each player category, which the service numbers from 0.
struct CategoryNames {
    std::string_view title;
    std::string_view name;
};

constexpr std::array<CategoryNames, categoryCount> categories{{
    {"Esordienti", "Esordiente"},
    {"Appassionati", "Appassionato"},
    {"Esperti", "Esperto"},
    {"Professionisti", "Professionista"},
    {"Campioni", "Campione"},
}};

}  // namespace

std::string_view categoryTitle(int categoria) {
    // Throws `std::out_of_range` for a number that is no category, where `categoryName` returns an
    // empty text.
    return categories.at(categoria).title;
}

std::string_view categoryName(int categoria) {
    return categoria >= 0 && categoria < categoryCount ? categories.at(categoria).name : std::string_view();
}

std::optional<int> categoryOf(const i_ClassificaMobileSingle& row) {
    const bool known = row.categoria_attuale > -1 && row.categoria_attuale < categoryCount;
    return known ? std::optional(static_cast<int>(row.categoria_attuale)) : std::nullopt;
}

int openingCategory(const r_ClassificaMobileSingle& position) {
    // 5 / 2 gives 2, "Esperti". A reply without rows and a row with an unknown category both end
    // here.
    constexpr int middle = categoryCount / 2;
    const auto own = rowsOf(position).get(0);
    return own ? categoryOf(*own).value_or(middle) : middle;
}

WeeklyRows rowsOf(const r_ClassificaMobileSingle& reply) {
    return reply.result ? reply.result->classifica : WeeklyRows();
}

WeeklyRows MobileFilter::classificaMobileCategoria(const WeeklyRows& rows) const {
    // Works on a copy, so the reply's own list stays whole.
    auto kept = rows.toVector();
    std::erase_if(kept, [this](const auto& row) { return row->categoria_attuale != categoria; });
    return kept;
}

std::optional<std::string_view> missingStandingText(std::string_view code) {
    if (code == errors::notRegistered) return "non registrato";
    if (code == errors::neverPlayed) return "non hai mai giocato";
    if (code == errors::notInWeek) return "settimana non giocata";
    return std::nullopt;
}

RefList<i_classifiche_live_per_nazione> withChampionFirst(const RefList<i_classifiche_live_per_nazione>& leaders) {
    // Without this test the iterator below would point at no record.
    if (leaders.empty()) return leaders;
    // Averages of zero or less all count the same.
    const auto* champion = std::max_element(leaders.begin(), leaders.end(), [](const auto& a, const auto& b) {
        return std::max(a->punteggio_medio_domanda, 0) < std::max(b->punteggio_medio_domanda, 0);
    });
    // Among equals `max_element` returns the first. Leaders A, B and C with averages 3, 7 and 7
    // become B, A, B, C.
    RefList<i_classifiche_live_per_nazione> rows{*champion};
    rows.append(leaders);
    return rows;
}

int regionNumber(const Text& regione) {
    int number = 0;
    // Reads the leading digits: "07" gives 7 and "12a" gives 12. When there are none, `number`
    // keeps its 0.
    if (regione) std::from_chars(regione->data(), regione->data() + regione->size(), number);
    return number;
}

double fadedAlpha(int index) {
    // Index 0 gives 1, index 10 gives 0.9, and from 70 on the value stays at 0.3.
    return std::max(0.3, 1 - 0.01 * index);
}

std::string paddedDate(const LocalTime& day) {
    return twoDigits(day.day) + "/" + twoDigits(day.month) + "/" + std::to_string(day.year);
}

}  // namespace quorvo
