/*
 * Turns the text of SVG attributes into numbers and matrices. A reader walks a borrowed text with
 * one position that only moves forward; peeking and reading numbers pass over blanks and commas
 * first, while taking a character does not. The transform parser drives such a reader through a
 * list of functions and multiplies them into one matrix. Text that does not parse gives an empty
 * optional, not an exception.
 */
#include "authoring/kit/svg_numbers.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace lumora {

// Spaces may surround the number, but nothing else may: " 12 " gives 12, while "12px", "+12" and
// an empty text give nothing.
std::optional<double> plainNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

void SvgNumbers::skipSeparators() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == ',' || text_[at_] == '\n' ||
                                  text_[at_] == '\t' || text_[at_] == '\r'))
        ++at_;
}

bool SvgNumbers::atEnd() {
    skipSeparators();
    return at_ == text_.size();
}

char SvgNumbers::peek() {
    skipSeparators();
    return at_ < text_.size() ? text_[at_] : '\0';
}

bool SvgNumbers::startsNumber() {
    const char next = peek();
    return (next >= '0' && next <= '9') || next == '-' || next == '+' || next == '.';
}

std::optional<double> SvgNumbers::next() {
    skipSeparators();
    const char* begin = text_.data() + at_;
    const char* end = text_.data() + text_.size();
    // from_chars refuses a leading plus, which SVG allows.
    if (begin != end && *begin == '+') ++begin;
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc()) return {};
    // The position lands right behind the number, so "10-5" reads as 10 and then -5.
    at_ = static_cast<std::size_t>(stop - text_.data());
    return value;
}

std::optional<double> SvgNumbers::flag() {
    const char next = peek();
    if (next != '0' && next != '1') return {};
    // Takes a single digit, so "0150" can be read as the flags 0 and 1 and the number 50.
    ++at_;
    return next - '0';
}

std::optional<Matrix> transformOf(std::string_view text) {
    Matrix result;
    SvgNumbers numbers(text);
    while (!numbers.atEnd()) {
        std::string name;
        while (std::isalpha(static_cast<unsigned char>(numbers.peek()))) name += numbers.take();
        if (numbers.take() != '(') return {};
        std::vector<double> values;
        while (numbers.peek() != ')') {
            const auto value = numbers.next();
            // This also ends the loop when the closing bracket is lacking, as peek then gives '\0'
            // and next finds no number.
            if (!value) return {};
            values.push_back(*value);
        }
        numbers.take();
        // Counted before the padding, which lets scale(2) mean 2 both ways while scale(2, 0) keeps
        // its zero.
        const auto count = values.size();
        values.resize(6, 0);
        const auto [v0, v1, v2] = std::array{values[0], values[1], values[2]};
        Matrix step;
        if (name == "matrix" && count == 6) {
            step = {static_cast<float>(values[0]), static_cast<float>(values[1]),
                    static_cast<float>(values[2]), static_cast<float>(values[3]),
                    static_cast<float>(values[4]), static_cast<float>(values[5])};
        } else if (name == "translate" && (count == 1 || count == 2)) {
            step.tx = static_cast<float>(v0), step.ty = static_cast<float>(v1);
        } else if (name == "scale" && (count == 1 || count == 2)) {
            step.a = static_cast<float>(v0), step.d = static_cast<float>(count == 1 ? v0 : v1);
        } else if (name == "rotate" && (count == 1 || count == 3)) {
            const double angle = v0 * std::numbers::pi / 180;
            const Matrix turn{static_cast<float>(std::cos(angle)),
                              static_cast<float>(std::sin(angle)),
                              static_cast<float>(-std::sin(angle)),
                              static_cast<float>(std::cos(angle)),
                              0,
                              0};
            const Matrix there{1, 0, 0, 1, static_cast<float>(v1), static_cast<float>(v2)};
            const Matrix back{1, 0, 0, 1, static_cast<float>(-v1), static_cast<float>(-v2)};
            // Brings the centre to the origin, turns, and puts it back; with one value the centre
            // is the origin itself.
            step = there * turn * back;
        } else if ((name == "skewX" || name == "skewY") && count == 1) {
            const auto slant = static_cast<float>(std::tan(v0 * std::numbers::pi / 180));
            (name == "skewX" ? step.c : step.b) = slant;
        } else {
            return {};
        }
        // SVG applies the rightmost function to a point first, so each step is multiplied on the
        // right.
        result = result * step;
    }
    return result;
}

}  // namespace lumora
