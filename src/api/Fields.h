#pragma once

#include <cmath>
#include <compare>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "amf/Value.h"
#include "api/List.h"
#include "platform/Clock.h"

/// The types of the records' fields, beside `int`, `double` and `bool`.
namespace quorvo {

/// Absent and empty are different.
using Text = std::optional<std::string>;
/// A moment as records hold it: milliseconds since the Unix epoch, with the fraction of one that the service or the
/// file may give, so that a record read and written again keeps it. The app itself counts whole milliseconds.
struct Moment {
    double ms = 0;

    Moment() = default;
    Moment(Instant instant) : ms(static_cast<double>(instant.ms)) {}
    explicit Moment(double milliseconds) : ms(milliseconds) {}
    /// Its millisecond, the fraction cut off toward the past.
    Instant instant() const { return {static_cast<std::int64_t>(std::floor(ms))}; }
    bool operator==(const Moment&) const = default;
    std::partial_ordering operator<=>(const Moment& other) const { return ms <=> other.ms; }
};
using Date = std::optional<Moment>;
/// Raw bytes, in practice a picture file; null when absent.
using Blob = amf::Blob;
/// Carried as it came, never read.
using Any = amf::Value;

/// Records are shared: a change made through one holder shows through all.
template <typename T>
using Ref = std::shared_ptr<T>;
/// A decoded list of records holds no null.
template <typename T>
using RefList = List<Ref<T>>;

/// What a real holds until it is given a value.
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A nested record that may be absent, and is created on the spot when somebody reaches into it.
template <typename T>
class OnDemand {
public:
    OnDemand() = default;
    OnDemand(Ref<T> record) : record_(std::move(record)) {}
    OnDemand(std::nullptr_t) {}

    T* operator->() const {
        if (!record_) record_ = std::make_shared<T>();
        return record_.get();
    }
    T& operator*() const { return *operator->(); }
    /// These two create nothing.
    explicit operator bool() const { return record_ != nullptr; }
    const Ref<T>& ref() const { return record_; }

private:
    mutable Ref<T> record_;
};

/// A new record: `makeRef<i_User>()`, or `makeRef<i_User>({.Id = "7"})`.
template <typename T>
Ref<T> makeRef(T record = {}) {
    return std::make_shared<T>(std::move(record));
}

Blob makeBlob(Bytes bytes);
/// False when absent or empty.
inline bool hasBytes(const Blob& blob) {
    return blob && !blob->empty();
}

/// The text, or "" when it is absent.
inline std::string orEmpty(const Text& text) {
    return text.value_or(std::string());
}

/// How a real goes into an int field: cut toward zero and wrapped at 32 bits. NaN and the infinities give 0.
int wrapToInt(double real);

}  // namespace quorvo
