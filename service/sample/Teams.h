#pragma once

#include <vector>

#include "platform/Clock.h"
#include "service/sample/Pubs.h"

namespace quorvo::service {

/// An invented team of the live game.
struct Team {
    int number;
    std::string name;
    Emblem emblem;
    const Pub* pub;

    std::string id() const { return "squadra-" + std::to_string(number); }
};

/// The teams of the pubs whose evenings have begun.
const std::vector<Team>& teams();

/// A run of months, each counted as twelve times its year plus its month from 0.
struct Period {
    int first;
    int last;

    /// Month 0 stands for the season, which is the whole year.
    static Period of(int year, int month);
    /// The season of `year` and the three before it.
    static Period allTime(int year);
};

/// A team's results over a period.
struct Tally {
    const Team* team = nullptr;
    int games = 0;
    int points = 0;
    int bestGame = 0;
    int rightAnswers = 0;
    int answerMs = 0;

    int questions() const;
    int pointsPerQuestion() const { return points / questions(); }
    int webPoints() const { return points / 1000; }
    /// These two are rounded for display, which the app leaves to the service.
    double percentRight() const;
    double meanSeconds() const;
};

enum class TeamOrder { Points, PointsPerQuestion };

/// The teams that have played in the period up to `now`, best first. A month's evenings follow from the team and the
/// date, so every ranking agrees with the others and none needs storing.
std::vector<Tally> rankTeams(Period period, Instant now, TeamOrder order);

}  // namespace quorvo::service
