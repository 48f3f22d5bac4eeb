#pragma once

#include <unistd.h>

#include <utility>

namespace quorvo::service {

/// Owns a file descriptor, and closes it when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        FileDescriptor(std::move(other)).swap(*this);
        return *this;
    }
    ~FileDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    void swap(FileDescriptor& other) noexcept { std::swap(descriptor_, other.descriptor_); }

    int descriptor_ = -1;
};

}  // namespace quorvo::service
