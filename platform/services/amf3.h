#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/timeline/movie.h"

namespace lumora::amf3 {

struct Value;
using List = std::vector<Value>;
using Object = std::map<std::string, Value, std::less<>>;

/// What a save file can hold. The first alternative is null.
struct Value : std::variant<std::monostate, bool, std::int32_t, double, std::string, List, Object> {
    using variant::variant;

    bool isNull() const { return index() == 0; }
    /// Any value as a whole number: fractions are dropped, what is too large stops at the limits,
    /// text is read as a number, and what is no number gives 0.
    std::int32_t toInt() const;
    /// False for null, false, 0 and the empty text.
    bool toBool() const;
    /// The text, or the empty text for every other kind of value.
    std::string toText() const;
};

Bytes encode(const Value& value);
/// Nothing when the bytes are not a value. Time and memory are bounded whatever they hold.
std::optional<Value> decode(std::span<const std::uint8_t> bytes);

}  // namespace lumora::amf3
