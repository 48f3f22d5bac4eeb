/*
 * Does file work with POSIX calls and throws FileError with the system's reason when one fails. A
 * Descriptor closes its file on every way out, and interrupted reads and writes are tried again.
 * To replace a file so that it lasts, a caller writes a new one, renames it over the old and syncs
 * the folder.
 */
#include "platform/posix/PosixFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <utility>

namespace quorvo {

namespace {

// The default for code is evaluated at each call, so fail must come straight after the failed
// call, before anything else sets errno.
[[noreturn]] void fail(const char* action, const std::string& path, int code = errno) {
    throw FileError(std::string("cannot ") + action + " " + path + ": " + std::generic_category().message(code));
}

/// An open file, closed on every way out.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) close();
    }

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    // fd_ is given up before the result is known, so the destructor does not close it again after
    // a failure.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

/// False with `errno` set. The system may take any part of what it is offered.
bool writeAll(int fd, std::span<const ByteView> pieces) {
    std::vector<iovec> parts;
    for (const ByteView piece : pieces) {
        // An empty piece must stay out: once only empty parts were left, writev would take 0 bytes
        // and the loop below would not end.
        if (!piece.empty()) parts.push_back({const_cast<std::uint8_t*>(piece.data()), piece.size()});
    }
    for (std::span left(parts); !left.empty();) {
        const ssize_t count = ::writev(fd, left.data(), static_cast<int>(std::min<std::size_t>(left.size(), IOV_MAX)));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        // Steps past what was taken: with parts of 100 and 50 bytes, 120 written drop the first
        // and leave 30 of the second.
        for (auto written = static_cast<std::size_t>(count); written > 0;) {
            iovec& part = left.front();
            const std::size_t taken = std::min(written, part.iov_len);
            part = {static_cast<char*>(part.iov_base) + taken, part.iov_len - taken};
            written -= taken;
            if (part.iov_len == 0) left = left.subspan(1);
        }
    }
    return true;
}

}  // namespace

std::optional<Bytes> PosixFiles::read(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen() && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.fd(), &status) != 0) fail("open", path);

    Bytes bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(file.fd(), bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) fail("read", path);
        // The file shrank since fstat; the resize below cuts off the unfilled rest.
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

bool PosixFiles::exists(const std::string& path) {
    struct stat status {};
    // lstat does not follow links, so a link to nothing still exists.
    if (::lstat(path.c_str(), &status) == 0) return true;
    if (errno != ENOENT) fail("look for", path);
    return false;
}

void PosixFiles::makeFolder(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) fail("create", path, error.value());
}

void PosixFiles::write(const std::string& path, std::span<const ByteView> pieces) {
    // The old content goes as soon as this succeeds, so a later failure can leave a partial file
    // at path.
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) fail("create", path);
    // A full disk may show at any of the three.
    if (!writeAll(file.fd(), pieces) || ::fsync(file.fd()) != 0 || !file.close()) fail("write", path);
}

void PosixFiles::rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) fail("rename", from);
}

void PosixFiles::syncFolder(const std::string& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    // EINVAL: a file system that has no such thing as syncing a folder.
    if (!folder.isOpen() || (::fsync(folder.fd()) != 0 && errno != EINVAL)) fail("sync", path);
}

void PosixFiles::remove(const std::string& path) {
    // A file that is not there counts as a failure too.
    if (::unlink(path.c_str()) != 0) fail("remove", path);
}

}  // namespace quorvo
