/*
 * Splits a script line into words once, in the constructor, and then hands them out from the
 * front. The number readers go through word and so share its error for a line that ends too early.
 */
#include "tests/playtest/script_line.h"

#include <charconv>

#include "tests/support/player.h"

namespace lumora {
namespace {

template <class Number>
Number parse(const std::string& word) {
    Number value{};
    const char* last = word.data() + word.size();
    // from_chars takes no leading plus, so it is stepped over. The whole word must be used up:
    // "12a" fails, as does a number out of range.
    const auto [end, error] = std::from_chars(word.data() + word.starts_with('+'), last, value);
    if (error != std::errc{} || end != last) throw PlayFailure("\"" + word + "\" is not a number");
    return value;
}

}  // namespace

ScriptLine::ScriptLine(std::string_view text) {
    std::size_t at = 0;
    // A # outside quotes ends the line, so `name 3 "old # key" # note` gives name, 3 and the text
    // old # key.
    while ((at = text.find_first_not_of(" \t\r", at)) != text.npos && text[at] != '#') {
        const bool quoted = text[at] == '"';
        const std::size_t first = at + quoted;
        const std::size_t end = text.find_first_of(quoted ? "\"" : " \t\r#", first);
        if (quoted && end == text.npos) throw PlayFailure("a text has no closing quote");
        words_.emplace_back(text.substr(first, end - first));
        // Steps past the closing quote, which would otherwise open a new text.
        at = end + quoted;
    }
}

std::string ScriptLine::word() {
    if (empty()) throw PlayFailure("the line ends too early");
    std::string first = std::move(words_.front());
    words_.pop_front();
    return first;
}

bool ScriptLine::takes(std::string_view expected) {
    if (empty() || words_.front() != expected) return false;
    words_.pop_front();
    return true;
}

int ScriptLine::number() {
    return parse<int>(word());
}

float ScriptLine::real() {
    return parse<float>(word());
}

void ScriptLine::end() const {
    if (!empty()) throw PlayFailure("\"" + words_.front() + "\" is one word too many");
}

}  // namespace lumora
