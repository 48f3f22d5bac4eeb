/*
 * Each operation first passes through `attempt`, which asks `fails` and throws a `FileError` if
 * told to. Apart from `write`, a failed operation therefore leaves the map as it was.
 */
#pragma once

#include <functional>
#include <map>

#include "platform/Files.h"

namespace quorvo {

/// Files in a map, any of whose operations can be made to fail.
class MemoryFiles final : public Files {
public:
    std::map<std::string, Bytes> contents;
    /// Asked before each operation, with its name and path.
    std::function<bool(std::string_view operation, const std::string& path)> fails;

    std::optional<Bytes> read(const std::string& path) override {
        attempt("read", path);
        // A missing file is an empty result, while an ordered failure throws.
        if (!contents.contains(path)) return std::nullopt;
        return contents.at(path);
    }
    bool exists(const std::string& path) override {
        attempt("exists", path);
        return contents.contains(path);
    }
    void makeFolder(const std::string& path) override { attempt("makeFolder", path); }
    void write(const std::string& path, std::span<const ByteView> pieces) override {
        Bytes whole;
        for (const ByteView piece : pieces) whole.insert(whole.end(), piece.begin(), piece.end());
        // A failure leaves half, as a full disk would.
        contents[path].assign(whole.begin(), whole.begin() + std::ssize(whole) / 2);
        attempt("write", path);
        // Reached only if `attempt` let the write through; otherwise the former contents are
        // already gone and, of 5 bytes, the first 2 remain.
        contents[path] = std::move(whole);
    }
    void rename(const std::string& from, const std::string& to) override {
        attempt("rename", from);
        // Taking the node out first lets a file be renamed to its own name without being lost; an
        // existing target is replaced.
        auto file = contents.extract(from);
        if (!file) throw FileError("no file " + from);
        contents[to] = std::move(file.mapped());
    }
    void syncFolder(const std::string& path) override { attempt("syncFolder", path); }
    void remove(const std::string& path) override {
        attempt("remove", path);
        // Removing a path that is not there does nothing.
        contents.erase(path);
    }

private:
    void attempt(std::string_view operation, const std::string& path) const {
        if (fails && fails(operation, path)) throw FileError(std::string(operation) + " failed for " + path);
    }
};

}  // namespace quorvo
