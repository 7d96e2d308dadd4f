/*
 * Reads values leniently, so that a caller can ask for a number, a truth or a text without
 * checking the kind first. Numbers and truths share one conversion, which never yields NaN.
 */
#include "platform/services/amf3.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace lumora::amf3 {
namespace {

double toNumber(const Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
    if (const auto* whole = std::get_if<std::int32_t>(&value)) return *whole;
    if (const auto* real = std::get_if<double>(&value)) return std::isnan(*real) ? 0 : *real;
    if (const auto* text = std::get_if<std::string>(&value)) {
        double number = 0;
        const char* end = text->data() + text->size();
        // Text counts only when all of it parses, so "12px" gives 0. The result passes through
        // again because "nan" parses too.
        if (std::from_chars(text->data(), end, number).ptr == end) return toNumber(number);
    }
    return 0;
}

}  // namespace

std::int32_t Value::toInt() const {
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamped before the cast, since casting a double that is out of range is undefined.
    return static_cast<std::int32_t>(
        std::clamp<double>(toNumber(*this), Limits::min(), Limits::max()));
}

bool Value::toBool() const {
    // Even the text "0" is true.
    if (const auto* text = std::get_if<std::string>(this)) return !text->empty();
    return std::holds_alternative<List>(*this) || std::holds_alternative<Object>(*this) ||
           toNumber(*this) != 0;
}

std::string Value::toText() const {
    const auto* text = std::get_if<std::string>(this);
    return text ? *text : std::string();
}

}  // namespace lumora::amf3
