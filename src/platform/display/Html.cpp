/*
 * Reduces HTML to a small set of tags without their attributes, and escapes plain text. One pass
 * copies characters, rewrites kept tags by name, turns font into a styled span and drops other
 * tags but not their content, except that script and style lose theirs too. Tags are recognised in
 * a lowercase copy while text comes from the original, so the copy must keep every byte position.
 */
#include "platform/display/Html.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/Letters.h"

namespace quorvo {

namespace {

constexpr auto npos = std::string_view::npos;
/// Typesetting thousands of nested elements takes minutes. No real text has this many; beyond them it goes on plain.
constexpr int mostElements = 500;
constexpr std::array<std::string_view, 15> keptTags{"b",  "strong", "i",  "em", "u",  "br", "p", "div",
                                                    "ul", "ol",     "li", "h1", "h2", "h3", "h4"};

/// The leading run of `allowed` characters of the attribute's value.
std::string_view attribute(std::string_view tag, const std::string& name, std::string_view allowed) {
    const std::size_t at = tag.find(name + "=");
    if (at == npos) return {};
    std::string_view value = tag.substr(at + name.size() + 1);
    if (value.starts_with('"') || value.starts_with('\'')) value.remove_prefix(1);
    return value.substr(0, value.find_first_not_of(allowed));
}

/// A font's size counts in pixels; the steps 1 to 7 of web pages would be unreadable as such, and are dropped.
std::string fontSpan(std::string_view tag) {
    std::string style;
    const std::string_view digits = attribute(tag, "size", "0123456789.");
    double size = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), size);
    // 12.6 gives 13px. Missing or unparsable digits leave size at 0 and add nothing.
    if (size > 7) style += "font-size:" + std::to_string(std::lround(std::min(size, 200.0))) + "px;";
    if (const auto color = attribute(tag, "color", "#0123456789abcdef"); color.size() == 7 && color[0] == '#') {
        style += "color:" + std::string(color) + ";";
    }
    // Written even with an empty style, so that the closing span has its partner.
    return "<span style=\"" + style + "\">";
}

}  // namespace

std::string simpleHtml(std::string_view html) {
    const std::string lower = lowerCase(html);
    const std::size_t lastClose = html.rfind('>');
    std::string result;
    int elements = 0;
    const auto keep = [&](const std::string& tag) {
        // Line breaks and closing tags pass uncounted; the 501st opening tag is the first to be
        // dropped.
        if (tag == "<br>" || tag.starts_with("</") || ++elements <= mostElements) result += tag;
    };
    for (std::size_t at = 0; at < html.size(); ++at) {
        if (html[at] != '<') {
            result += html[at];
            continue;
        }
        const char first = lower[at + 1];
        // Before the last closing bracket, the search for one below is sure to succeed. In "a < b"
        // the blank fails the letter test, and a bracket at the very end reads the string's null
        // terminator; both come out as text.
        if (lastClose == npos || at > lastClose || !((first >= 'a' && first <= 'z') || first == '/' || first == '!')) {
            result += "&lt;";
            continue;
        }
        const std::size_t end = html.find('>', at);
        const bool closing = first == '/';
        const std::size_t start = at + (closing ? 2 : 1);
        const std::string_view tag = std::string_view(lower).substr(start, end - start);
        const std::string name(tag.substr(0, tag.find_first_of(" \t\r\n/")));
        at = end;

        if (name == "font") {
            keep(closing ? "</span>" : fontSpan(tag));
        } else if (std::find(keptTags.begin(), keptTags.end(), name) != keptTags.end()) {
            keep((closing ? "</" : "<") + name + ">");
        } else if (!closing && (name == "script" || name == "style")) {
            // Stops one short of the closing tag, so that the loop's increment lands on it and it
            // is then dropped like other unknown tags. With no closing tag, this ends the loop.
            at = std::min(lower.find("</" + name, end), html.size()) - 1;
        }
    }
    return result;
}

// Works in one pass over the input, so the ampersands it adds are not escaped again.
std::string escapeHtml(std::string_view text) {
    std::string result;
    for (const char c : text) {
        switch (c) {
            case '&': result += "&amp;"; break;
            case '<': result += "&lt;"; break;
            case '>': result += "&gt;"; break;
            case '"': result += "&quot;"; break;
            default: result += c;
        }
    }
    return result;
}

}  // namespace quorvo
