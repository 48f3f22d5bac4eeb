#pragma once

#include <vector>

#include "store/PackHandle.h"

namespace quorvo {

/// What a running game knows of the screen that prepared it.
class IControllerDiPartita {
public:
    virtual ~IControllerDiPartita() = default;

    /// The packs' own records, so that what the game notes on them is stored.
    virtual RefList<i_Domanda> getDomandePerPartita() const = 0;
    /// The game is over or abandoned, and may be taken away.
    virtual void onExit() = 0;
    virtual int getPercentualeRispostaEsatta() const = 0;
    virtual std::vector<PackHandle> getPacchettiSelected() const = 0;
};

}  // namespace quorvo
