#pragma once

#include <filesystem>

namespace quorvo {

/// Keeps a data folder to one running app. Two would each write their own database over the other's, through the same
/// temporary file. The system lets go of the lock however the process ends.
class FolderLock {
public:
    /// Creates the folder. Throws when it is in use; one that cannot be locked at all is used without the lock.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int fd_ = -1;
};

}  // namespace quorvo
