/*
 * Checks that known character names after an `&` become numeric references and that other text
 * comes back unchanged.
 */
#include <gtest/gtest.h>

#include "shell/HTMLTextUtils.h"

namespace quorvo {
namespace {

TEST(HTMLTextUtils, KnownNamesBecomeNumeric) {
    const std::pair<const char*, const char*> cases[] = {
        {"Perch&eacute; no? 5&euro;", "Perch&#233; no? 5&#8364;"},
        {"&Eacute;&eacute;", "&#201;&#233;"},
        {"&sup2;&frac12;&sup;", "&#178;&#189;&#8835;"},
        {"&AElig;&zwnj;", "&#198;&#8204;"},
        {"&eacute &&agrave&ograve", "&#233 &&#224&#242"},
        {"&egraveè", "&#232è"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(HTMLTextUtils::formatHTMLTokens(text), expected);
}

TEST(HTMLTextUtils, AllElseStays) {
    // A name may lack its semicolon, but `&eacutex;` stays, as a plain letter follows the name;
    // the `è` after `&egrave` in the test above does not count as one.
    for (const char* text : {"", "eacute;", "A & B &", "&amp;&lt;&gt;&quot;", "&amp;eacute;", "&#233;", "&foo;&zzz;",
                             "&EACUTE;", "&eacutex;", "&eacut;"}) {
        EXPECT_EQ(HTMLTextUtils::formatHTMLTokens(text), text);
    }
}

}  // namespace
}  // namespace quorvo
