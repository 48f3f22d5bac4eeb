#include "PubsTest.h"
#include "support/LateLibraries.h"

namespace quorvo {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;

using Libraries = PubsTest;

// The pub's logo is the first JPEG, made by the service and shown by the app.
TEST_F(Libraries, NoneWithThreadLocalsIsLoadedForTheFirstPicture) {
    openFinder();
    openLazio();
    openCard(1);
    ASSERT_THAT(gateway.fetched(), Contains(EndsWith("_250.jpeg")));
    EXPECT_THAT(lateLibrariesWithThreadLocals(), IsEmpty());
}

}  // namespace
}  // namespace quorvo
