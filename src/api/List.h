#pragma once

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace quorvo {

/// A record's list. Copies of it are the same list, as copies of a `Ref` are the same record. It starts absent, which
/// differs from empty on the wire but reads as empty; adding to an absent list makes it present.
template <typename T>
class List {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = T*;

    List() = default;
    List(std::vector<T> items) : items_(std::make_shared<std::vector<T>>(std::move(items))) {}
    List(std::initializer_list<T> items) : List(std::vector<T>(items)) {}

    /// Present, with nothing in it.
    static List makeEmpty() { return List(std::vector<T>()); }
    static List sharing(std::shared_ptr<std::vector<T>> storage) {
        List list;
        list.items_ = std::move(storage);
        return list;
    }

    bool present() const { return items_ != nullptr; }
    std::size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    T* begin() const { return items_ ? items_->data() : nullptr; }
    T* end() const { return begin() + size(); }

    /// These three need the element to exist; `get` does not.
    T& operator[](std::size_t index) const { return (*items_)[index]; }
    T& front() const { return items_->front(); }
    T& back() const { return items_->back(); }
    /// The element, or a null or zero value beyond the end.
    T get(std::size_t index) const { return index < size() ? (*items_)[index] : T(); }

    void push_back(T item) { items().push_back(std::move(item)); }
    void append(const List& other) {
        // By index, as the other list may be this one.
        for (std::size_t i = 0, count = other.size(); i < count; ++i) push_back(other[i]);
    }
    void ensurePresent() {
        if (!items_) items_ = std::make_shared<std::vector<T>>();
    }
    /// For any other change; makes the list present.
    std::vector<T>& items() {
        ensurePresent();
        return *items_;
    }

    /// The elements, in a vector that later changes to the list leave alone.
    std::vector<T> toVector() const { return items_ ? *items_ : std::vector<T>(); }
    /// Null while absent; equal for two handles on one list.
    const std::shared_ptr<std::vector<T>>& storage() const { return items_; }

private:
    std::shared_ptr<std::vector<T>> items_;
};

}  // namespace quorvo
