#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvo::amf {

/// The reference index of every object that a writer has put out, by address. Every object goes in, however many
/// handles on it exist, so that one met twice is always written once and referred to after.
class ObjectIndex {
public:
    ObjectIndex();
    ~ObjectIndex();
    ObjectIndex(const ObjectIndex&) = delete;
    ObjectIndex& operator=(const ObjectIndex&) = delete;

    /// The index under which the object was met before; or, the first time, nothing, and it is remembered as `next`.
    std::optional<std::size_t> findOrAdd(const void* address, std::size_t next);

private:
    /// Open addressing, since a file holds tens of thousands of objects and a node for each would cost more than
    /// writing them. A slot of another generation is empty.
    struct Slot {
        const void* address = nullptr;
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };
    /// The table that the thread's last index left: its old slots count as empty, so it is taken again unwiped, which
    /// spares each database write the page faults of a fresh table as large as the file has objects.
    struct Spare {
        std::vector<Slot> slots;
        std::uint32_t generation = 0;
    };
    static thread_local Spare spare_;

    /// Its size is a power of two.
    std::vector<Slot> slots_;
    std::uint32_t generation_;
    std::size_t used_ = 0;

    std::size_t home(const void* address) const;
    void grow();
};

}  // namespace quorvo::amf
