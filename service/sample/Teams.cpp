/*
 * Invents teams for the pubs and computes their results on demand instead of storing them. teams()
 * builds the list once; rankTeams() then replays the months of a period for each team through
 * playMonth(), adds them up in a Tally and sorts. The generators are seeded with the team and the
 * month, so the same month gives the same evenings in whichever period it is asked for.
 */
#include "service/sample/Teams.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Random.h"

namespace quorvo::service {

namespace {

using enum Emblem;

struct Mascot {
    std::string_view name;
    Emblem emblem;
};

// The two lengths have no common factor, so no name comes twice before every pair has come once.
constexpr Mascot mascots[] = {
    {"Gufi", Owl},     {"Volpi", Fox},          {"Marinai", Anchor}, {"Regine", Crown},   {"Stelle", Star},
    {"Fulmini", Bolt}, {"Boccali", Mug},        {"Custodi", Key},    {"Secchioni", Book}, {"Razzi", Rocket},
    {"Sardine", Fish}, {"Nottambuli", Moon},    {"Dadi", Die},       {"Geni", Bulb},      {"Gatti", Cat},
    {"Torri", Tower},  {"Quadrifogli", Clover}, {"Fantasmi", Ghost},
};
constexpr std::string_view mottoes[] = {
    "del Giovedì",    "in Fuga",       "da Bancone",   "per Caso",     "di Riserva",   "senza Fretta",
    "in Rimonta",     "del Tavolo 7",  "fuori Corso",  "alla Spina",   "in Trasferta", "di Quartiere",
    "allo Sbaraglio", "da Podio",      "in Incognito", "del Dopocena", "a Oltranza",   "in Pantofole",
    "senza Appunti",  "di Mezzanotte", "al Volo",      "in Ritardo",   "del Borgo",
};

constexpr int questionsPerGame = 40;

// Numbers run on from pub to pub, five to eight teams each. A change to a pub's state or place can
// renumber the teams after it, which alters their names and results too.
std::vector<Team> inventTeams() {
    std::vector<Team> invented;
    for (const Pub& pub : pubs()) {
        if (pub.evenings == Evenings::NotStarted) continue;
        for (int table = 0; table < 5 + pub.index() % 4; ++table) {
            const std::size_t index = invented.size();
            const Mascot& mascot = mascots[index % std::size(mascots)];
            const std::string name = std::string(mascot.name) + " " + std::string(mottoes[index % std::size(mottoes)]);
            invented.push_back({static_cast<int>(index) + 1, name, mascot.emblem, &pub});
        }
    }
    return invented;
}

void playMonth(Tally& tally, int month, int weeks) {
    // Skill is seeded by the team alone, so it holds for every month.
    const double skill = SeededRandom(tally.team->number + 500).next();
    // The draws run in week order, so a month cut short gives the same first evenings as the full
    // one.
    SeededRandom random(static_cast<std::uint64_t>(month) * 1000 + tally.team->number);
    for (int week = 0; week < weeks; ++week) {
        // Nobody misses the first evening of a month, so its ranking is never empty.
        if (week > 0 && random.next() < 0.2) continue;
        const int right = static_cast<int>(18 + 13 * skill + 7 * random.next());
        const int ms = static_cast<int>(5600 - 2200 * skill - 900 * random.next());
        // A wrong answer costs half of what a right one earns. With 4000 ms and 25 right: 8000 *
        // 25 - 4000 * 15 = 140000. At 18 right or more the sum is positive, so `bestGame` can
        // start from 0.
        const int points = (12000 - ms) * right - (12000 - ms) / 2 * (questionsPerGame - right);
        ++tally.games;
        tally.points += points;
        tally.bestGame = std::max(tally.bestGame, points);
        tally.rightAnswers += right;
        tally.answerMs += ms * questionsPerGame;
    }
}

}  // namespace

// Tallies keep pointers into this list, which is built on the first call and never changes.
const std::vector<Team>& teams() {
    static const std::vector<Team> invented = inventTeams();
    return invented;
}

// March 2024 is 24290 at both ends; month 0 of 2024 runs from 24288 to 24299.
Period Period::of(int year, int month) {
    if (month == 0) return {year * 12, year * 12 + 11};
    return {year * 12 + month - 1, year * 12 + month - 1};
}

Period Period::allTime(int year) {
    return {of(year - 3, 0).first, of(year, 0).last};
}

int Tally::questions() const {
    return games * questionsPerGame;
}

double Tally::percentRight() const {
    return std::round(1000.0 * rightAnswers / questions()) / 10;
}

// Rounds to hundredths of a second: a mean of 4126 ms becomes 412.6, then 413, then 4.13.
double Tally::meanSeconds() const {
    return std::round(answerMs / 10.0 / questions()) / 100;
}

std::vector<Tally> rankTeams(Period period, Instant now, TeamOrder order) {
    const LocalTime today = toLocalTime(now);
    const int thisMonth = Period::of(today.year, today.month).first;
    std::vector<Tally> tallies;
    for (const Team& team : teams()) {
        Tally tally{.team = &team};
        // A paused pub keeps its past results but has none for the current month.
        const int lastPlayed = team.pub->evenings == Evenings::Paused ? thisMonth - 1 : thisMonth;
        for (int month = period.first; month <= std::min(period.last, lastPlayed); ++month) {
            // A week counts from its first day, so day 7 gives 1, day 8 gives 2 and day 29 is held
            // at 4.
            playMonth(tally, month, month == thisMonth ? std::min(4, (today.day + 6) / 7) : 4);
        }
        // Dropping teams without games also keeps the divisions by questions() from dividing by
        // zero.
        if (tally.games > 0) tallies.push_back(tally);
    }
    // Stable, so teams that tie stay in order of their number.
    std::stable_sort(tallies.begin(), tallies.end(), [order](const Tally& a, const Tally& b) {
        return order == TeamOrder::Points ? a.points > b.points : a.pointsPerQuestion() > b.pointsPerQuestion();
    });
    return tallies;
}

}  // namespace quorvo::service
