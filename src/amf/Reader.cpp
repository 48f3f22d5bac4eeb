/*
 * Decodes AMF3 from a byte cursor, either into generic values or straight into the program's
 * structs and lists. read() dispatches on the marker, while readInstance and readList serve
 * callers that know the type they expect. Strings, traits and objects go into tables in the order
 * met, since later references name them by index; one entry too many or too few would shift all
 * that follow. Typed and generic reading share the object table, so an entry may have to be
 * converted when it is recalled. An allowance of memory and a limit on nesting bound what an input
 * can demand.
 */
#include "amf/Reader.h"

#include <algorithm>

#include "amf/Error.h"

namespace quorvo::amf {

namespace {

/// Many small records take about twelve times their size on the wire, a question archive the most; pictures take
/// their own size. The floor is for short inputs, whose tables and records weigh more than their bytes.
std::size_t allowanceFor(std::size_t inputSize) {
    constexpr std::size_t kFloor = std::size_t{16} << 20;
    constexpr std::size_t kGrowth = 12;
    // An input of 1 MiB may take 16 + 12 = 28 MiB.
    return kFloor + kGrowth * inputSize;
}

/// The low bit of a header tells a value from a reference; the rest is a length or an index.
bool isReference(std::uint32_t header) {
    // Header 7 is a value of length 3; header 6 refers to index 3.
    return (header & 1) == 0;
}

/// The header of the empty string, which ends a list of names.
constexpr std::uint8_t inlineEmptyString = 0x01;

[[noreturn]] void notAn(const Class& type, const Value& found) {
    throw TypeMismatch("expected a " + std::string(type.name) + ", found " + found.typeName());
}

}  // namespace

Reader::Reader(ByteView bytes, const Registry& registry, Limits limits)
    : input_(bytes), registry_(registry), maxDepth_(limits.depth), allowance_(allowanceFor(bytes.size())) {}

// The allowance is not renewed here, so what was spent before still counts.
void Reader::forgetReferences() {
    strings_.clear();
    traits_.clear();
    objects_.clear();
    amf0Objects_.clear();
}

Value Reader::read() {
    const auto marker = static_cast<Marker>(input_.u8());
    // Tested before the switch, whose default takes every remaining marker for one that can be
    // referred to.
    if (marker > Marker::Dictionary) input_.fail("unknown type marker");
    switch (marker) {
        case Marker::Undefined: return {Undefined{}};
        case Marker::Null: return {};
        case Marker::False: return {false};
        case Marker::True: return {true};
        case Marker::Integer: return {integerBody()};
        case Marker::Double: return {input_.f64()};
        case Marker::String: return {std::string(stringBody())};
        default: return referable(marker);
    }
}

std::string_view Reader::stringBody() {
    const std::uint32_t header = input_.u29();
    std::string_view text;
    if (isReference(header)) {
        if (header >> 1 >= strings_.size()) input_.fail("reference to an unknown string");
        text = strings_[header >> 1];
    } else {
        text = input_.text(header >> 1);
        // AMF3 never refers to the empty string by index, so storing it would shift the indexes of
        // later strings.
        if (!text.empty()) strings_.push_back(text);
    }
    // References are charged as well, because a caller may copy the text each time: a text of 1000
    // bytes referred to 50 times costs 51000.
    spend(text.size());
    return text;
}

std::shared_ptr<void> Reader::readList(const ListType& type) {
    if (accept(Marker::Null)) return nullptr;
    if (!accept(Marker::Array)) {
        // Another collection is copied into a list, which takes about what reading it did.
        const std::size_t allowanceBefore = allowance_;
        const Value other = read();
        spend(allowanceBefore - allowance_);
        return type.fromValue(other);
    }
    const std::uint32_t header = input_.u29();
    if (isReference(header)) {
        const Entry& entry = recall(objects_, header >> 1);
        // The same list type shares the one list, so two references in the data remain two handles
        // on one object.
        if (entry.listType == &type) return entry.value.as<Instance>()->object;
        const Value other = valueOf(entry);
        // valueOf has charged for the generic form if it had to build one; this charge is for the
        // list made from it.
        spend(entry.cost);
        return type.fromValue(other);
    }
    Entry& entry = remember(objects_, [&]() -> Value {
        announce(header >> 1);
        // A list has only the dense part, and its associative part is nearly always the empty name alone.
        if (input_.peek() == inlineEmptyString) {
            input_.u8();
        } else {
            properties();
        }
        return {Instance{.object = type.read(*this, header >> 1)}};
    });
    // Marks the entry as a typed list, so that later references know whether to share it or
    // convert it.
    entry.listType = &type;
    return entry.value.as<Instance>()->object;
}

std::shared_ptr<void> Reader::readInstance(const Class& type) {
    if (accept(Marker::Null)) return nullptr;
    // The value found is read whole just to name its type in the message, so damaged data there
    // fails with its own error instead.
    if (!accept(Marker::Object)) notAn(type, read());
    const std::uint32_t header = input_.u29();
    const Entry& entry = isReference(header) ? recall(objects_, header >> 1)
                                             : remember(objects_, [&] { return content(Marker::Object, header >> 1); });
    const auto* instance = entry.value.as<Instance>();
    // Types are compared by the address of their Class. A generic object or a list recalled from
    // the table is refused here too.
    if (!instance || instance->type != &type) notAn(type, valueOf(entry));
    return instance->object;
}

const Reader::Entry& Reader::recall(const Table& table, std::size_t index) {
    if (index >= table.size()) input_.fail("reference to an unknown object");
    const Entry& entry = table[index];
    // The height is still zero while the entry's own content is being read, so a reference to it
    // from inside would form a cycle.
    if (entry.height == 0) input_.fail("an object contains itself");
    // A chain of references nests values just as writing one inside the other does.
    deepest_ = std::max(deepest_, depth_ + entry.height);
    if (deepest_ > maxDepth_) input_.fail("values nest too deeply");
    return entry;
}

Value Reader::valueOf(const Entry& entry) {
    if (!entry.listType) return entry.value;
    spend(entry.cost);
    return entry.listType->toValue(entry.value.as<Instance>()->object);
}

Value Reader::referable(Marker marker) {
    const std::uint32_t header = input_.u29();
    if (isReference(header)) return valueOf(recall(objects_, header >> 1));
    return remember(objects_, [&] { return content(marker, header >> 1); }).value;
}

// The reference bit is already gone from the header. For an object the rest describes its traits,
// for most others it is a length or a count, and a date ignores it.
Value Reader::content(Marker marker, std::uint32_t header) {
    switch (marker) {
        case Marker::Object: {
            const Traits& shape = traits(header);
            return shape.type ? instance(shape) : unregistered(shape);
        }
        case Marker::Date: return {Date{input_.f64()}};
        case Marker::ByteArray: {
            const ByteView bytes = input_.take(header);
            spend(bytes.size());
            return {std::make_shared<const Bytes>(bytes.begin(), bytes.end())};
        }
        case Marker::Xml:
        case Marker::XmlDocument: {
            const std::string_view text = input_.text(header);
            spend(text.size());
            return {std::make_shared<const Xml>(Xml{std::string(text), marker == Marker::XmlDocument})};
        }
        case Marker::IntVector: return collection(Array::Kind::IntVector, header);
        case Marker::UintVector: return collection(Array::Kind::UintVector, header);
        case Marker::DoubleVector: return collection(Array::Kind::DoubleVector, header);
        case Marker::ObjectVector: return collection(Array::Kind::ObjectVector, header);
        // Keys and values alternate as separate items, so 3 entries are 6 items.
        case Marker::Dictionary: return collection(Array::Kind::Dictionary, std::size_t{2} * header);
        default: return collection(Array::Kind::Plain, header);
    }
}

Value Reader::collection(Array::Kind kind, std::size_t count) {
    // Comes before the reservation below, so that a false count fails before memory is taken for
    // it.
    announce(count);
    auto array = std::make_shared<Array>();
    array->kind = kind;
    if (kind == Array::Kind::Plain) {
        array->named = properties();
    } else {
        // Vectors and dictionaries carry one flag byte where a plain array has its named part.
        array->flag = input_.u8() != 0;
    }
    if (kind == Array::Kind::ObjectVector) array->elementClass = stringBody();
    array->items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) array->items.push_back(vectorItem(kind));
    return {std::move(array)};
}

Value Reader::vectorItem(Array::Kind kind) {
    switch (kind) {
        case Array::Kind::IntVector: return {static_cast<std::int32_t>(input_.u32())};
        // The upper half of the unsigned range does not fit a signed 32-bit integer; a double
        // holds all of it exactly.
        case Array::Kind::UintVector: return {static_cast<double>(input_.u32())};
        case Array::Kind::DoubleVector: return {input_.f64()};
        default: return read();
    }
}

const Reader::Traits& Reader::traits(std::uint32_t header) {
    if (isReference(header)) {
        if (header >> 1 >= traits_.size()) input_.fail("reference to unknown traits");
        return traits_[header >> 1];
    }
    // With header 21, binary 10101, bit 0 says the traits are written here, bit 1 is clear, bit 2
    // makes the object dynamic, and the remaining bits count 2 sealed names.
    if (header & 2) input_.fail("an object in an encoding of its own");
    const std::size_t count = header >> 3;
    announce(count);
    spend(sizeof(Traits));
    Traits& shape = traits_.emplace_back();
    shape.dynamic = (header & 4) != 0;
    shape.className = stringBody();
    shape.type = registry_.find(shape.className);
    for (std::size_t i = 0; i < count; ++i) {
        shape.names.push_back(stringBody());
        // An unknown name leaves a null, which keeps the members in step with the values on the
        // wire: its value is still read, then dropped.
        if (shape.type) shape.members.push_back(shape.type->find(shape.names.back()));
    }
    return shape;
}

Value Reader::instance(const Traits& traits) {
    const Class& type = *traits.type;
    spend(type.size);
    std::shared_ptr<void> object = type.create();
    // One handler for all the members, so that reading one is a plain call.
    const Member* current = nullptr;
    try {
        // The member is noted before it is read, so that the handler below can name it.
        for (const Member* member : traits.members) readMember(current = member, object.get());
        if (traits.dynamic) {
            for (auto name = stringBody(); !name.empty(); name = stringBody())
                readMember(current = type.find(name), object.get());
        }
    } catch (const TypeMismatch& mismatch) {
        // Only a member's own reading meets a value of the wrong type; an ignored one takes any.
        const std::string_view name = current ? current->name : std::string_view();
        // Rethrown as a plain Error, which the handlers of enclosing instances do not catch; the
        // message therefore names the innermost member.
        input_.fail(std::string(type.name) + "." + std::string(name) + ": " + mismatch.what());
    }
    return {Instance{&type, std::move(object)}};
}

Value Reader::unregistered(const Traits& traits) {
    auto object = std::make_shared<Object>();
    spend(traits.className.size());
    object->className = traits.className;
    object->dynamic = traits.dynamic;
    // Sealed values follow in the order of the names in the traits, without repeating them.
    for (const std::string_view name : traits.names) {
        spend(name.size() + sizeof(Properties::value_type));
        object->sealed.emplace_back(name, read());
    }
    if (traits.dynamic) object->extra = properties();
    return {std::move(object)};
}

Properties Reader::properties() {
    Properties found;
    // The empty name ends the list and has no value after it.
    for (auto name = stringBody(); !name.empty(); name = stringBody()) {
        spend(sizeof(Properties::value_type));
        found.emplace_back(name, read());
    }
    return found;
}

void Reader::spend(std::size_t bytes) {
    // Compared before subtracting, since the unsigned allowance would otherwise wrap round to a
    // huge one.
    if (bytes > allowance_) input_.fail("the data would take too much memory");
    allowance_ -= bytes;
}

void Reader::announce(std::size_t count) {
    // Every announced item takes at least one byte, so a count beyond the bytes left cannot be
    // true. This also bounds the product below.
    input_.need(count);
    spend(count * sizeof(Value));
}

Value decode(ByteView bytes, const Registry& registry) {
    Reader reader(bytes, registry, Reader::kFile);
    Value value = reader.read();
    // One value must fill the input exactly; trailing bytes are an error.
    reader.input().expectEnd();
    return value;
}

}  // namespace quorvo::amf
