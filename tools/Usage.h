#pragma once

#include <iostream>
#include <string_view>

namespace quorvo {

/// Answers a command line of `--help` alone by writing `usage` to standard output. True when it has, and the program
/// then ends with status 0.
inline bool answersHelp(int argc, char** argv, std::string_view usage) {
    if (argc != 2 || std::string_view(argv[1]) != "--help") return false;
    std::cout << usage << '\n';
    return true;
}

}  // namespace quorvo
