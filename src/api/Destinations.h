#pragma once

#include <string_view>

// The service's destinations, one for each proxy: a call's target is its destination, a point and the method's name.

namespace quorvo::destinations {

inline constexpr std::string_view user = "QuorvoAPI.Security.User";
inline constexpr std::string_view client = "QuorvoAPI.Mobile.Client";
inline constexpr std::string_view market = "QuorvoAPI.Mobile.GestionePacchettiDomandaMarket";
inline constexpr std::string_view adverts = "QuorvoAPI.Security.GestioneADV";
inline constexpr std::string_view gallery = "QuorvoAPI.Web.GestioneFotoGallery";
inline constexpr std::string_view pubs = "QuorvoAPI.Security.Locali";
inline constexpr std::string_view liveRankings = "QuorvoAPI.Security.ClassificheLive";
inline constexpr std::string_view teams = "QuorvoAPI.Security.Squadre";

}  // namespace quorvo::destinations
