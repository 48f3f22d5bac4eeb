#pragma once

#include <string>
#include <type_traits>

#include "api/Codec.h"
#include "service/operations/TextLimits.h"

// How a remote argument becomes a parameter of an operation's function.
namespace quorvo::service {

/// A text argument, a list of them or one that may be absent, with the kind that sets its limit:
/// `Checked<TextKind::Email>`, `Checked<TextKind::Id, List<Text>>`. An operation takes its texts in no other form.
template <TextKind textKind, typename T = std::string>
class Checked {
public:
    using Held = T;
    static constexpr TextKind kind = textKind;

    explicit Checked(T value) : value_(std::move(value)) {}
    const T& operator*() const { return value_; }
    const T* operator->() const { return &value_; }

private:
    T value_;
};

// The kinds that many operations take.
using IdText = Checked<TextKind::Id>;
using OptionalIdText = Checked<TextKind::Id, Text>;
using IdTexts = Checked<TextKind::Id, List<Text>>;
using SearchText = Checked<TextKind::Search>;

template <typename T>
inline constexpr bool isChecked = false;
template <TextKind kind, typename T>
inline constexpr bool isChecked<Checked<kind, T>> = true;

/// The kind of the texts in an argument of that type. Those in a record take theirs from its members.
template <typename T>
constexpr TextKind textKindOf() {
    if constexpr (isChecked<T>) {
        return T::kind;
    } else {
        constexpr bool bareText =
            std::is_same_v<T, std::string> || std::is_same_v<T, Text> || std::is_same_v<T, List<Text>>;
        static_assert(!bareText, "a text argument is taken as a Checked, which names its kind");
        return TextKind::Other;
    }
}

/// Only a `Text` or a list may be null.
template <typename T>
T argumentFrom(const amf::Value& value) {
    constexpr bool nullable = requires(T list) {
        list.present();
    }
    || std::is_same_v<T, Text>;
    if constexpr (isChecked<T>) {
        return T(argumentFrom<typename T::Held>(value));
    } else {
        if (!nullable && value.isNull()) throw amf::TypeMismatch("a required argument is null");
        if constexpr (std::is_same_v<T, std::string>) {
            return orEmpty(fromValue<Text>(value));
        } else if constexpr (std::is_same_v<T, Instant>) {
            if (const Date date = fromValue<Date>(value)) return date->instant();
            throw amf::TypeMismatch("a date names no moment");
        } else {
            return fromValue<T>(value);
        }
    }
}

}  // namespace quorvo::service
