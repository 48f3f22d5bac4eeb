/*
 * Replaces a file by writing a temporary one beside it, renaming that over the target and then
 * syncing the folder, so that the new name is on the disk too.
 */
#include "platform/Files.h"

#include "platform/Log.h"

namespace quorvo {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/a" the only slash is the root itself, which substr would cut to nothing.
    return slash == 0 ? "/" : path.substr(0, slash);
}

void discard(Files& files, const std::string& path) {
    // A failure here is only logged, so that the caller can rethrow the one that came first.
    try {
        if (files.exists(path)) files.remove(path);
    } catch (const FileError& error) {
        trace(error.what());
    }
}

}  // namespace

void replaceFile(Files& files, const std::string& path, std::span<const ByteView> pieces) {
    const std::string folder = folderOf(path);
    // Always the same name, so that crashes cannot litter the folder.
    const std::string temporary = path + ".tmp";
    files.makeFolder(folder);
    try {
        files.write(temporary, pieces);
        files.rename(temporary, path);
    } catch (const FileError&) {
        discard(files, temporary);
        throw;
    }
    files.syncFolder(folder);
}

}  // namespace quorvo
