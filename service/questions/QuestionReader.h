#pragma once

#include <map>
#include <string>

#include "questions/Block.h"
#include "questions/Catalogue.h"

namespace quorvo::questions {

/// Values that may stand only once, each with the place where it first stood.
class UniqueValues {
public:
    void claim(const std::string& value, const Field& field);

private:
    std::map<std::string, Place> places_;
};

/// Turns blocks into questions, and refuses an id or a text that it has met before in any file.
class QuestionReader {
public:
    Question read(Block& block);

private:
    UniqueValues ids_;
    UniqueValues texts_;
};

}  // namespace quorvo::questions
