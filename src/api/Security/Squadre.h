/*
 * Declares the search for teams by name, which reports its end to a Responder for r_Squadra.
 */
#pragma once

#include "api/Connection.h"
#include "api/vo/Squadra.h"

namespace quorvo {

/// The service of teams.
class Squadre {
public:
    explicit Squadre(const ServiceContext& context);

    void findSquadraByName(const Text& nome_squadra, bool return_avatar, int avatar_w, Responder<r_Squadra> responder);

private:
    Connection connection_;
};

}  // namespace quorvo
