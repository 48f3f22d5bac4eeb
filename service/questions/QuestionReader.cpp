/*
 * Turns one block into a checked question. read takes the required fields, then the options, whose
 * number readShuffled needs, then the optional fields, and refuses what is left. Only after that
 * are the id and the wording claimed in maps that last as long as the reader, which is how repeats
 * are found across blocks and files.
 */
#include "questions/QuestionReader.h"

#include <algorithm>
#include <sstream>

#include "platform/Letters.h"
#include "questions/Text.h"

namespace quorvo::questions {
namespace {

constexpr int hardestLevel = 4;
constexpr int leastSeconds = 10;
constexpr int mostSeconds = 20;
constexpr std::size_t longestQuestion = 140;
constexpr std::size_t longestOption = 40;
constexpr std::size_t longestNote = 160;
/// The keypad has five keys; of more options the game draws five.
constexpr std::size_t shownOptions = 5;

std::vector<Option> readOptions(Block& block) {
    std::vector<Option> options;
    UniqueValues texts;
    // Both signs are taken in one call, which keeps the options in the order of the file; 'ordine:
    // fisso' depends on it.
    for (const auto& field : block.takeAll({"+", "-"})) {
        // Case and punctuation count here: they are the very point of a question on spelling.
        texts.claim(field.value, field);
        options.push_back({field.text(longestOption), field.key == "+"});
    }
    if (std::count_if(options.begin(), options.end(), [](const Option& option) { return option.right; }) != 1) {
        throw FormatError(block.place(), "exactly one option must be right ('+')");
    }
    // One right option is certain by now, so fewer than two means that no wrong one was given.
    if (options.size() < 2) throw FormatError(block.place(), "at least one option must be wrong ('-')");
    return options;
}

bool readShuffled(Block& block, std::size_t optionCount) {
    const auto order = block.takeIfPresent("ordine");
    if (!order) return true;
    if (order->value != "fisso") throw FormatError(order->place, "'ordine' can only be 'fisso'");
    if (optionCount > shownOptions) throw FormatError(order->place, "more than five options cannot keep their order");
    return false;
}

std::vector<std::string> readKeywords(Block& block) {
    const auto field = block.takeIfPresent("chiave");
    if (!field) return {};
    // The game compares keywords exactly, so "Roma" would never meet "roma".
    if (field->value != lowerCase(field->value)) throw FormatError(field->place, "keywords must be in lower case");

    std::vector<std::string> keywords;
    // getline drops an empty last item. The added comma turns "roma," into "roma,,", whose second
    // item is empty and so refused.
    std::istringstream list(field->value + ",");
    for (std::string item; std::getline(list, item, ',');) {
        keywords.emplace_back(trimmed(item));
        if (keywords.back().empty()) throw FormatError(field->place, "an empty keyword");
    }
    return keywords;
}

}  // namespace

void UniqueValues::claim(const std::string& value, const Field& field) {
    // emplace leaves an existing entry alone, so `first` still points to the earlier place.
    const auto [first, fresh] = places_.emplace(value, field.place);
    if (!fresh) throw FormatError(field.place, "'" + field.value + "' already stands at " + first->second.text());
}

Question QuestionReader::read(Block& block) {
    const Field id = block.take("id");
    const Field text = block.take("domanda");
    Question question{
        .id = id.identifier(),
        .level = block.take("livello").number(1, hardestLevel),
        .seconds = block.take("secondi").number(leastSeconds, mostSeconds),
        .text = text.text(longestQuestion),
    };
    question.options = readOptions(block);
    question.shuffled = readShuffled(block, question.options.size());
    question.keywords = readKeywords(block);
    if (const auto note = block.takeIfPresent("nota")) question.note = note->text(longestNote);
    block.refuseLeftovers();

    ids_.claim(id.value, id);
    // "Dov'è Roma?" and "dov'è roma" both become "dovèroma" and clash, while the message quotes
    // the text as written.
    texts_.claim(wording(text.value), text);
    return question;
}

}  // namespace quorvo::questions
