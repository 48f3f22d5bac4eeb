#include "app/Options.h"

#include <QDateTime>
#include <QUrl>
#include <charconv>

namespace quorvo {

namespace {

template <typename Number>
std::optional<Number> numberIn(std::string_view text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < least || number > most) return {};
    return number;
}

std::optional<Size> sizeIn(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    const auto width = numberIn(text.substr(0, cross), 160, 4096);
    const auto height = numberIn(text.substr(cross + 1), 240, 8192);
    if (!width || !height) return {};
    return Size{1.0 * *width, 1.0 * *height};
}

std::optional<std::string> rootIn(const std::string& text) {
    const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != u"http" && url.scheme() != u"https")) return {};
    return text.ends_with('/') ? text : text + '/';
}

std::optional<Instant> dateIn(const std::string& text) {
    const QDateTime date = QDateTime::fromString(QString::fromStdString(text), Qt::ISODateWithMs);
    if (!date.isValid()) return {};
    return Instant{date.toMSecsSinceEpoch()};
}

}  // namespace

Options parseOptions(std::span<const char* const> arguments, Program program) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        const std::string name = arguments[index];
        const std::string value = index + 1 < arguments.size() ? arguments[index + 1] : "";
        const auto require = [&](auto parsed, const char* form) {
            if (!parsed) throw BadOption(name + " takes " + form);
            return *parsed;
        };

        if (name == "--size") {
            options.size = require(sizeIn(value), "WxH, from 160x240 to 4096x8192");
        } else if (name == "--dpi") {
            options.dpi = require(numberIn(value, 1, 2000), "a whole number from 1 to 2000");
        } else if (name == "--data-dir") {
            options.dataDir = require(value.empty() ? std::nullopt : std::optional(value), "a folder");
        } else if (name == "--service-root") {
            options.serviceRoot = require(rootIn(value), "an http or https address");
        } else if (name == "--seed" && program == Program::Driver) {
            options.seed = require(numberIn<std::uint64_t>(value, 0, UINT64_MAX), "a whole number");
        } else if (name == "--date" && program == Program::Driver) {
            options.date = require(dateIn(value), "a date such as 2026-03-14T21:00:00");
        } else {
            throw BadOption(name + " is not an option");
        }
    }
    return options;
}

}  // namespace quorvo
