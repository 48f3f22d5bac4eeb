/*
 * Keeps the cursor's failure paths, which end in an Error naming the byte position reached.
 */
#include "amf/Input.h"

#include <string>

#include "amf/Error.h"

namespace quorvo::amf {

void Input::expectEnd() const {
    if (remaining() != 0) fail("data follows the end");
}

void Input::fail(std::string_view what) const {
    throw Error(std::string(what) + " at byte " + std::to_string(position_));
}

}  // namespace quorvo::amf
