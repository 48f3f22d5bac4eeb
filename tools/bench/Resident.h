#pragma once

#include <fstream>
#include <string>

namespace quorvo {

/// The memory that a process holds; `process` is its id, or "self".
inline double residentMegabytes(const std::string& process) {
    constexpr double pagesToAMegabyte = 256;
    double pages = 0;
    std::ifstream("/proc/" + process + "/statm") >> pages >> pages;
    return pages / pagesToAMegabyte;
}

}  // namespace quorvo
