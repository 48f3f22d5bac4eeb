/*
 * Replaces a file by writing a draft beside it, syncing the draft, renaming it over the old one
 * and syncing the folder. A failure before the rename leaves the old content in place. File system
 * errors come back as false or an empty optional, not as exceptions.
 */
#include "keys/PrivateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace quorvo {
namespace {

/// Makes a rename or a removal in the folder survive a power cut.
void syncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

bool PrivateFile::missing() const {
    std::error_code error;
    // A refused lookup gives another type than not_found, so the answer is then false.
    return std::filesystem::status(path_, error).type() == std::filesystem::file_type::not_found;
}

std::optional<std::string> PrivateFile::read() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    // A file that has shrunk since it was measured fails here instead of ending in zero bytes.
    if (!std::ifstream(path_, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool PrivateFile::write(std::string_view content) const {
    std::error_code error;
    std::filesystem::create_directories(path_.parent_path(), error);

    // mkostemp creates with mode 0600, so others cannot read the content even for a moment.
    std::string draft = path_.string() + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    // A write cut short, say after 100 of 300 bytes, counts as a failure.
    const bool whole =
        ::write(descriptor, content.data(), content.size()) == std::ssize(content) && ::fsync(descriptor) == 0;
    if (::close(descriptor) != 0 || !whole || std::rename(draft.c_str(), path_.c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    syncFolder(path_.parent_path());
    return true;
}

bool PrivateFile::remove() const {
    std::error_code error;
    // A file already gone is no error: the result is true, without a sync.
    if (std::filesystem::remove(path_, error)) syncFolder(path_.parent_path());
    return !error;
}

}  // namespace quorvo
