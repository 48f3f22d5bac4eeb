#include "amf/ObjectIndex.h"

#include <utility>

namespace quorvo::amf {

thread_local ObjectIndex::Spare ObjectIndex::spare_;

ObjectIndex::ObjectIndex() : slots_(std::exchange(spare_.slots, {})), generation_(++spare_.generation) {
    if (generation_ == 0) {
        // After four billion indexes the stamps come round again, and the old slots are wiped once.
        slots_.assign(slots_.size(), Slot{});
        generation_ = spare_.generation = 1;
    }
    if (slots_.empty()) slots_.resize(1024);
}

ObjectIndex::~ObjectIndex() {
    // An index made while another lived on the thread has a table of its own; the larger one is kept.
    if (slots_.size() > spare_.slots.size()) spare_.slots = std::move(slots_);
}

std::size_t ObjectIndex::home(const void* address) const {
    // Fibonacci hashing spreads addresses, whose low bits are alike, over the table.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 32) & (slots_.size() - 1);
}

std::optional<std::size_t> ObjectIndex::findOrAdd(const void* address, std::size_t next) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = home(address);; at = (at + 1) & mask) {
        Slot& slot = slots_[at];
        if (slot.generation != generation_) {
            slot = {address, static_cast<std::uint32_t>(next), generation_};
            // Half full at most, so that a search stops after a step or two.
            if (++used_ * 2 > slots_.size()) grow();
            return std::nullopt;
        }
        if (slot.address == address) return slot.index;
    }
}

void ObjectIndex::grow() {
    std::vector<Slot> former = std::exchange(slots_, std::vector<Slot>(slots_.size() * 2));
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : former) {
        if (slot.generation != generation_) continue;
        std::size_t at = home(slot.address);
        while (slots_[at].generation == generation_) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

}  // namespace quorvo::amf
