#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace quorvo {

/// The service program, beside this one, on loopback with a database of its own, for as long as this object lives.
/// Apart, so that its memory can be read by itself.
class ServiceProcess {
public:
    /// With an address space limited to so many megabytes, unless 0. Throws std::runtime_error when it does not start.
    explicit ServiceProcess(std::size_t addressSpaceMegabytes = 0);
    ~ServiceProcess();

    int port() const { return port_; }
    /// A line of its /proc status in megabytes: "VmHWM" is the most it has held, "VmRSS" what it holds now.
    double megabytes(const char* field) const;

private:
    QTemporaryDir data_;
    QProcess process_;
    int port_ = 0;
};

}  // namespace quorvo
