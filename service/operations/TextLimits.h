#pragma once

#include "amf/Value.h"
#include "api/TextLimits.h"

namespace quorvo::service {

/// Whether every text in an argument is UTF-8 and within its limit. A text of a record takes its kind from the
/// record's member where that names one, else it is of kind `Other`.
bool textsFit(const amf::Value& argument, TextKind kind);

}  // namespace quorvo::service
