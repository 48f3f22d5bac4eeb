#pragma once

#include <link.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>

namespace quorvo {

/// The libraries that have a thread-local block, by file name.
inline std::set<std::string> librariesWithThreadLocals() {
    std::set<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t /*size*/, void* found) {
            if (library->dlpi_tls_modid != 0) static_cast<std::set<std::string>*>(found)->emplace(library->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

/// Read before any test runs, when only the program and the libraries that it names are loaded.
inline const std::set<std::string> librariesWithThreadLocalsAtTheStart = librariesWithThreadLocals();

/// Those loaded since, as plugins of Qt's or what plugins need. Such a library gets its thread-local block from malloc,
/// and the leak checker of GCC 12 misjudges that block whenever it starts 16 bytes into a page: its tracer crashes at
/// the end of the program.
inline std::set<std::string> lateLibrariesWithThreadLocals() {
    std::set<std::string> late;
    std::ranges::set_difference(librariesWithThreadLocals(), librariesWithThreadLocalsAtTheStart,
                                std::inserter(late, late.end()));
    return late;
}

}  // namespace quorvo
