#pragma once

#include <deque>

#include "amf/Class.h"
#include "amf/Input.h"
#include "amf/Marker.h"
#include "amf/Value.h"

namespace quorvo::amf {

/// Decodes untrusted AMF. Anything wrong throws `Error`, after which the reader is spent. Nesting is bounded, cycles
/// are refused (shared pointers could never free them), and the memory that the values take is a small multiple of
/// the input, however often the input refers to what it holds.
class Reader {
public:
    struct Limits {
        int depth;
    };
    static constexpr Limits kPacket{.depth = 64};
    /// Deeper, since a file wraps and gathers what many packets brought.
    static constexpr Limits kFile{.depth = 128};

    Reader(ByteView bytes, const Registry& registry, Limits limits);

    Input& input() { return input_; }
    /// Starts the reference tables afresh.
    void forgetReferences();

    Value read();
    /// An AMF0 value, which may wrap AMF3 values.
    Value readAmf0();

    // What lets a struct's members be read without passing through a `Value`.

    /// Takes the next value only when it has this marker.
    bool accept(Marker marker) {
        if (input_.peek() != static_cast<std::uint8_t>(marker)) return false;
        input_.u8();
        return true;
    }
    /// What follows the marker of an integer, and of a string.
    std::int32_t integerBody() { return static_cast<std::int32_t>(input_.u29() << 3) >> 3; }
    std::string_view stringBody();
    /// The next value as a list of that type; null for null.
    std::shared_ptr<void> readList(const ListType& type);
    /// The next value as an object of that class; null for null. Any other value throws `TypeMismatch`.
    std::shared_ptr<void> readInstance(const Class& type);

private:
    struct Traits {
        std::string_view className;
        std::vector<std::string_view> names;
        bool dynamic = false;
        const Class* type = nullptr;
        /// One for each name; null where the class has no such member.
        std::vector<const Member*> members;
    };

    /// Something that later values may refer to.
    struct Entry {
        /// A typed list is held as an instance without a class.
        Value value;
        const ListType* listType = nullptr;
        /// How many levels it spans; 0 while it is being read.
        int height = 0;
        /// What reading it took from the allowance, and so about what a copy of it takes.
        std::size_t cost = 0;
    };
    using Table = std::deque<Entry>;

    /// Enters what `readContent` returns into a table, at the place where it began.
    template <typename ReadContent>
    Entry& remember(Table& table, const ReadContent& readContent) {
        if (++depth_ > maxDepth_) input_.fail("values nest too deeply");
        const int deepestOutside = std::exchange(deepest_, depth_);
        const std::size_t allowanceBefore = allowance_;
        spend(sizeof(Entry) + sizeof(Array));
        Entry& entry = table.emplace_back();
        entry.value = readContent();
        entry.height = deepest_ - --depth_;
        entry.cost = allowanceBefore - allowance_;
        if (deepestOutside > deepest_) deepest_ = deepestOutside;
        return entry;
    }
    const Entry& recall(const Table& table, std::size_t index);
    Value valueOf(const Entry& entry);

    Value referable(Marker marker);
    Value content(Marker marker, std::uint32_t header);
    Value collection(Array::Kind kind, std::size_t count);
    Value vectorItem(Array::Kind kind);
    const Traits& traits(std::uint32_t header);
    Value instance(const Traits& traits);
    void readMember(const Member* member, void* object) {
        if (member) return member->read(*this, object);
        // Ignoring it keeps older and newer versions of the service working.
        read();
    }
    Value unregistered(const Traits& traits);
    Properties properties();
    Value amf0Container(Marker0 marker);
    Properties amf0Properties();

    void spend(std::size_t bytes);
    /// Checks a count of values that are announced to follow, before room is made for them.
    void announce(std::size_t count);

    Input input_;
    const Registry& registry_;
    int maxDepth_;
    int depth_ = 0;
    /// The deepest level reached within the value being read, references followed.
    int deepest_ = 0;
    /// The memory that the decoded values may still take. Whatever a reference makes the reader copy, such as a text
    /// or a list, is taken from it in full before the copy is made.
    std::size_t allowance_;
    std::vector<std::string_view> strings_;
    std::deque<Traits> traits_;
    Table objects_;
    Table amf0Objects_;
};

/// The one AMF3 value that `bytes` holds.
Value decode(ByteView bytes, const Registry& registry);

}  // namespace quorvo::amf
