#pragma once

#include <deque>
#include <string>

namespace lumora {

/// The words of one line of a play script, taken from the left. A quoted text is one word. What is
/// missing or malformed throws `PlayFailure`.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool empty() const { return words_.empty(); }
    std::size_t size() const { return words_.size(); }
    std::string word();
    /// Takes the next word only if it is this one.
    bool takes(std::string_view expected);
    int number();
    float real();
    /// Fails if any word is left.
    void end() const;

private:
    std::deque<std::string> words_;
};

}  // namespace lumora
