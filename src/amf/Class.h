#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace quorvo::amf {

class Reader;
class Writer;
struct Value;

/// One sealed member of a class: how it goes from the wire straight into its struct, and back.
struct Member {
    std::string_view name;
    void (*read)(Reader& reader, void* object);
    void (*write)(Writer& writer, const void* object);
    /// A text that a writer can be told to leave out.
    bool secret = false;
};

/// What the codec knows of one of the program's structs.
struct Class {
    /// Empty for a class that travels as an anonymous object.
    std::string_view name;
    std::size_t size;
    std::shared_ptr<void> (*create)();
    std::vector<Member> members;

    /// Null when the class has no such member.
    const Member* find(std::string_view memberName) const;
};

/// What the codec knows of a list whose elements have one type.
struct ListType {
    std::shared_ptr<void> (*read)(Reader& reader, std::size_t count);
    /// These two serve when one array is referred to from places of different types.
    std::shared_ptr<void> (*fromValue)(const Value& array);
    Value (*toValue)(const std::shared_ptr<void>& list);
};

/// The classes that a reader turns into structs, by remote type name.
class Registry {
public:
    void add(const Class& type) { classes_[type.name] = &type; }
    /// Null when the name is not registered.
    const Class* find(std::string_view name) const;
    const std::map<std::string_view, const Class*>& classes() const { return classes_; }

private:
    std::map<std::string_view, const Class*> classes_;
};

}  // namespace quorvo::amf
