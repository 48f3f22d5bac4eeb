/*
 * Wraps bytes in a shared blob and cuts reals down to 32-bit ints.
 */
#include "api/Fields.h"

#include <cmath>

namespace quorvo {

Blob makeBlob(Bytes bytes) {
    return std::make_shared<const Bytes>(std::move(bytes));
}

int wrapToInt(double real) {
    if (!std::isfinite(real)) return 0;
    // `fmod` comes first, as casting a real beyond 64 bits is undefined; 3000000000 ends as
    // -1294967296.
    return static_cast<int>(static_cast<std::int64_t>(std::fmod(real, 0x1p32)));
}

}  // namespace quorvo
