#pragma once

#include "api/vo/Domanda.h"

namespace quorvo {

/// A question of ten seconds whose answers keep their order. The right one is written with a "+" in front.
inline Ref<i_Domanda> makeQuestion(const std::string& text, const std::vector<std::string>& answers) {
    auto domanda = makeRef<i_Domanda>({.Id = text, .liv_diff = 1, .tempo_domanda = 10});
    domanda->inc_DomandaTesto = {makeRef<i_DomandaTesto>({.traduzioni = localised(text)})};
    for (const std::string& answer : answers) {
        const bool right = answer.starts_with('+');
        domanda->inc_DomandaRisposte.push_back(makeRef<i_DomandaRisposte>(
            {.tipologia_risposta = right ? 0.0 : 1.0, .traduzioni = localised(answer.substr(right ? 1 : 0))}));
    }
    return domanda;
}

}  // namespace quorvo
