#include <map>
#include <set>

#include "api/Security/vo/ClassificaLive.h"
#include "api/vo/Squadra.h"
#include "service/Text.h"
#include "service/operations/Operation.h"
#include "service/pictures/Badges.h"
#include "service/pictures/Raster.h"
#include "service/sample/Teams.h"

namespace quorvo::service {

namespace {

constexpr std::size_t mostTeamsFound = 30;

/// Whether the caller wants the avatars, and how wide.
struct Avatars {
    bool wanted = false;
    int width = 0;

    Blob of(const Team& team) const {
        if (!wanted) return nullptr;
        // A reply holds dozens of them.
        constexpr int widest = 512;
        return makeBlob(rasterise(drawCrest(team.emblem, team.number), std::min(width, widest), ImageFormat::Png).file);
    }
};

int thisYear(const Context& context) {
    return toLocalTime(context.now).year;
}

Period periodOf(int year, int month) {
    if (year < 1 || year > 9999 || month < 0 || month > 12) throw Refusal{errors::invalidPeriod};
    return Period::of(year, month);
}

TeamOrder orderOf(int ordinamento) {
    return ordinamento == 9 ? TeamOrder::PointsPerQuestion : TeamOrder::Points;
}

bool inItaly(const Pub& pub) {
    return pub.region().country == "IT";
}

/// The national ranking, which leaves out the teams abroad.
std::vector<Tally> italianTeams(const Context& context, Period period, TeamOrder order) {
    std::vector<Tally> tallies = rankTeams(period, context.now, order);
    std::erase_if(tallies, [](const Tally& tally) { return !inItaly(*tally.team->pub); });
    return tallies;
}

r_classifiche_live_per_squadra teamRows(std::span<const Tally> tallies, Avatars avatars) {
    r_classifiche_live_per_squadra reply{{}, RefList<i_classifiche_live_per_squadra>::makeEmpty()};
    for (const Tally& tally : tallies) {
        reply.result.push_back(makeRef<i_classifiche_live_per_squadra>({
            .gp_punti = static_cast<double>(tally.points),
            .totale_partite = static_cast<double>(tally.games),
            .gp_nome = tally.team->name,
            .raw_avatar = avatars.of(*tally.team),
            .punteggio_medio_domanda = tally.pointsPerQuestion(),
        }));
    }
    return reply;
}

r_classifiche_live_per_squadra getClassificaLocale(Context& context, const IdText& pubId, int year, int month, int page,
                                                   int rowsPerPage) {
    std::vector<Tally> tallies = rankTeams(periodOf(year, month), context.now, TeamOrder::Points);
    std::erase_if(tallies, [pub = findPub(*pubId)](const Tally& tally) { return tally.team->pub != pub; });
    return teamRows(pageOf(tallies, page, rowsPerPage), {});
}

r_classifiche_live_per_squadra getClassificaLiveRegionale(Context& context, int region, int month, int page,
                                                          int rowsPerPage, int order, bool withAvatars, int width) {
    std::vector<Tally> tallies = rankTeams(periodOf(thisYear(context), month), context.now, orderOf(order));
    std::erase_if(tallies, [region](const Tally& tally) { return tally.team->pub->regionNumber != region; });
    return teamRows(pageOf(tallies, page, rowsPerPage), {withAvatars, width});
}

r_classifiche_live_per_nazione getPrimiPerOgniRegione(Context& context, int year, int month, bool withAvatars,
                                                      int width) {
    const std::vector<Tally> tallies = italianTeams(context, periodOf(year, month), TeamOrder::PointsPerQuestion);
    std::map<std::string_view, const Tally*> leaderByRegion;
    std::set<const Pub*> pubsCounted;
    for (const Tally& tally : tallies) {
        leaderByRegion.try_emplace(tally.team->pub->region().name, &tally);
        pubsCounted.insert(tally.team->pub);
    }
    r_classifiche_live_per_nazione reply{{},
                                         RefList<i_classifiche_live_per_nazione>::makeEmpty(),
                                         static_cast<int>(pubsCounted.size()),
                                         static_cast<int>(tallies.size())};
    for (const auto& [region, leader] : leaderByRegion) {
        reply.result.push_back(makeRef<i_classifiche_live_per_nazione>({
            .partite = static_cast<double>(leader->games),
            .nome_squadra = leader->team->name,
            .regione = std::to_string(leader->team->pub->regionNumber),
            .regione_str = Text(region),
            .raw_avatar = Avatars{withAvatars, width}.of(*leader->team),
            .punteggio_medio_domanda = leader->pointsPerQuestion(),
        }));
    }
    return reply;
}

// The season's hall of fame is the one kind of ranking there is. An empty region stands for all.
r_gestionale_hof_stagionale getClassifica(Context& context, int /*kind*/, const IdText& region, int order, int page,
                                          int rowsPerPage, bool withAvatars, int width) {
    std::vector<Tally> tallies = italianTeams(context, Period::of(thisYear(context), 0), orderOf(order));
    std::erase_if(tallies, [&region](const Tally& tally) {
        return !region->empty() && *region != std::to_string(tally.team->pub->regionNumber);
    });
    r_gestionale_hof_stagionale reply{{}, RefList<i_gestionale_hof_stagionale>::makeEmpty()};
    for (const Tally& tally : pageOf(tallies, page, rowsPerPage)) {
        reply.result.push_back(makeRef<i_gestionale_hof_stagionale>({
            .Id = tally.team->id(),
            .pos = static_cast<int>(&tally - tallies.data()) + 1,
            .nome_squadra = tally.team->name,
            .regione = std::to_string(tally.team->pub->regionNumber),
            .punti_web = tally.webPoints(),
            .partite = tally.games,
            .raw_avatar = Avatars{withAvatars, width}.of(*tally.team),
            .regione_str = Text(tally.team->pub->region().name),
            .punteggio_medio_domanda = tally.pointsPerQuestion(),
        }));
    }
    return reply;
}

r_Squadra findSquadraByName(Context& context, const SearchText& name, bool withAvatars, int width) {
    const std::vector<Tally> season = italianTeams(context, Period::of(thisYear(context), 0), TeamOrder::Points);
    const std::vector<Tally> allTime = italianTeams(context, Period::allTime(thisYear(context)), TeamOrder::Points);
    const std::string wanted = folded(*name);
    r_Squadra reply{{}, RefList<i_Squadra>::makeEmpty()};
    for (const Tally& current : season) {
        const Team& team = *current.team;
        if (folded(team.name).find(wanted) == std::string::npos) continue;
        const auto ever =
            std::find_if(allTime.begin(), allTime.end(), [&](const Tally& tally) { return tally.team == &team; });
        const auto statistics = makeRef<i_Squadra_Statistiche_Live>({
            .posizione_in_classifica_stagionale = static_cast<int>(&current - season.data()) + 1,
            .totale_partite_giocate_in_una_stagione = current.games,
            .posizione_in_classifica_storica = static_cast<int>(ever - allTime.begin()) + 1,
            .miglior_punteggio_ottenuto_in_partita = ever->bestGame,
            .percentuale_risposte_esatte = ever->percentRight(),
            .velocita_media_risposta = ever->meanSeconds(),
            .punteggio_medio_domanda_stagionali = static_cast<double>(current.pointsPerQuestion()),
            .punteggio_medio_domanda_storici = static_cast<double>(ever->pointsPerQuestion()),
        });
        reply.result.push_back(makeRef<i_Squadra>({.Id = team.id(),
                                                   .nome = team.name,
                                                   .mySquadraStatisticheLive = statistics,
                                                   .raw_avatar = Avatars{withAvatars, width}.of(team)}));
        if (reply.result.size() == mostTeamsFound) break;
    }
    return reply;
}

}  // namespace

void addLiveOperations(Operations& operations) {
    constexpr Role app = Role::DeveloperAndClock;
    offer(operations, destinations::liveRankings, "getClassificaLocale", app, getClassificaLocale);
    offer(operations, destinations::liveRankings, "getClassificaLiveRegionale", app, getClassificaLiveRegionale);
    offer(operations, destinations::liveRankings, "getClassificaRegionalePrimiPerOgniRegione", app,
          getPrimiPerOgniRegione);
    offer(operations, destinations::liveRankings, "getClassifica", app, getClassifica);
    offer(operations, destinations::teams, "findSquadraByName", app, findSquadraByName);
}

}  // namespace quorvo::service
