/*
 * Checks that markup from outside is reduced to a few plain tags, that its text is kept, and that
 * deep nesting stays bounded.
 */
#include "platform/display/Html.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvo {
namespace {

TEST(Html, OnlySimpleFormattingSurvives) {
    // Tags outside the permitted few go but leave their text, except for style and script, whose
    // content goes too, even when unclosed. In "<<x>img" the removal of the inner tag must not
    // join the rest into a new one, so the stray bracket is escaped.
    const std::pair<const char*, const char*> cases[] = {
        {"<B>a</B><br/>&#233;", "<b>a</b><br>&#233;"},
        {"<p style='background-image:url(file:///x)'>a</p>", "<p>a</p>"},
        {R"(a<img src="http://host/x.png"><a href="file:///etc">b</a>)", "ab"},
        {"<style>p{}</style>a<script>b", "a"},
        {R"(<font size="31.5" color='#FF0000' face=x>a</font>)",
         R"(<span style="font-size:32px;color:#ff0000;">a</span>)"},
        {"<font size=3 color='red;x:url(y)'>", R"(<span style="">)"},
        {"<<x>img src=y>", "&lt;img src=y>"},
        {"1 < 2 <img src=y", "1 &lt; 2 &lt;img src=y"},
        {"</>a<", "a&lt;"},
    };
    for (const auto& [html, kept] : cases) EXPECT_EQ(simpleHtml(html), kept);
}

TEST(Html, EscapedTextHoldsNoMarkup) {
    // The ampersand of R&B is escaped once, and those of the new entities are not escaped again.
    EXPECT_EQ(escapeHtml(R"(<b>"R&B")"), "&lt;b&gt;&quot;R&amp;B&quot;");
}

TEST(Html, EndlessNestingIsCutOffAndItsTextKept) {
    std::string html;
    for (int level = 0; level < 30000; ++level) html += "<ul>x";
    const std::string simple = simpleHtml(html);
    // Of 30000 opening tags fewer than 1000 brackets may remain, closing tags included.
    EXPECT_LT(std::count(simple.begin(), simple.end(), '<'), 1000);
    EXPECT_EQ(std::count(simple.begin(), simple.end(), 'x'), 30000);
}

}  // namespace
}  // namespace quorvo
