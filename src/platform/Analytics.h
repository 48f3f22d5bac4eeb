/*
 * Declares the interface through which page views are reported for an account.
 */
#pragma once

#include <string_view>

namespace quorvo {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void initialise(std::string_view accountId) = 0;
    virtual void trackPageview(std::string_view page) = 0;
};

}  // namespace quorvo
