// Boost.URL, built from its headers into the service, so that neither the build nor the app's start needs a library of
// its own.
#include <boost/url/src.hpp>
