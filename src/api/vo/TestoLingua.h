#pragma once

#include "api/Fields.h"

namespace quorvo {

/// A text in one language.
struct i_TestoLingua {
    Text lingua;
    Text testo;
    bool autotraduzione = false;

    static const amf::Class& wire();
};

using LocalisedText = RefList<i_TestoLingua>;

/// What the app shows of a localised text: the first `testo`, whatever its language; "" when there is none.
std::string firstText(const LocalisedText& texts);
/// A localised text with one Italian element.
LocalisedText localised(std::string testo);

}  // namespace quorvo
