#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace quorvo::service {

/// Shapes in SVG Tiny, the part of SVG that Qt draws: no clip paths, no filters.
using Svg = std::string;
using Colour = std::string_view;

/// A whole picture, `width` by `height` in the units of its shapes.
struct Drawing {
    int width;
    int height;
    Svg shapes;
};

namespace palette {
inline constexpr Colour wood = "#3A2416";
inline constexpr Colour slate = "#17191D";
inline constexpr Colour raised = "#262A31";
inline constexpr Colour cream = "#F6EEDF";
inline constexpr Colour brass = "#C69C6D";
inline constexpr Colour gold = "#F2B84B";
inline constexpr Colour keys[] = {"#F0685F", "#5AA9F0", "#5CC98A", "#F2B84B", "#B58CF0"};
}  // namespace palette

/// The table's entries in turn, as `variant` grows from 0.
template <class Table>
auto pick(const Table& table, int variant) {
    return table[static_cast<std::size_t>(variant) % table.size()];
}

/// A text or a number that `fill` puts into a pattern.
struct Slot {
    Slot(std::string_view value) : text(value) {}
    Slot(const char* value) : text(value) {}
    Slot(std::string value) : text(std::move(value)) {}
    Slot(double value);
    Slot(int value) : text(std::to_string(value)) {}
    std::string text;
};

/// The pattern with $0 to $9 replaced by the values.
Svg fill(std::string_view pattern, std::initializer_list<Slot> values);

/// The shapes turned and scaled about their origin, which then moves to (x, y).
Svg placed(double x, double y, double scale, const Svg& shapes, double degrees = 0);

/// One centred line on the baseline y, set smaller than `size` if it would be wider than `maxWidth`.
Svg label(double x, double y, double size, Colour colour, std::string_view text, double maxWidth = 1000,
          int weight = 700);

}  // namespace quorvo::service
