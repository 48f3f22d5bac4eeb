#pragma once

#include <stdexcept>

namespace quorvo::amf {

/// Data that cannot be read or written. The message says what is wrong and where, and quotes no value.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A sound value that does not fit the place it was meant for.
class TypeMismatch : public Error {
public:
    using Error::Error;
};

}  // namespace quorvo::amf
