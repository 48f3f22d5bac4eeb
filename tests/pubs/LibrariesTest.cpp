#include <link.h>

#include <set>

#include "PubsTest.h"

namespace quorvo {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

/// The libraries that have a thread-local block, by file name.
std::set<std::string> librariesWithThreadLocals() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* found) {
            if (library->dlpi_tls_modid != 0) static_cast<std::set<std::string>*>(found)->emplace(library->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

/// Read before any test runs, when only the program and the libraries that it names are loaded.
const std::set<std::string> fromTheStart = librariesWithThreadLocals();

using Libraries = PubsTest;

// A library that comes later, as a plugin of Qt's or one that a plugin needs, gets its thread-local block from malloc.
// The leak checker of GCC 12 misjudges such a block whenever it starts 16 bytes into a page, and its tracer crashes at
// the end of the program. The pub's logo is the first JPEG, made by the service and shown by the app.
TEST_F(Libraries, NoneWithThreadLocalsIsLoadedAfterTheStart) {
    openFinder();
    openLazio();
    openCard(1);
    ASSERT_THAT(gateway.fetched(), Contains(EndsWith("_250.jpeg")));

    std::set<std::string> later;
    std::ranges::set_difference(librariesWithThreadLocals(), fromTheStart, std::inserter(later, later.end()));
    EXPECT_THAT(later, IsEmpty());
}

}  // namespace
}  // namespace quorvo
