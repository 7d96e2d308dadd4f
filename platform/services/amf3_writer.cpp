/*
 * Turns a value into AMF3 bytes by visiting it with a writer that visits elements and members in
 * turn, appending to one buffer. A marker comes first, then the payload in the order the reader
 * takes it. Lengths are shifted up by one bit, and the lowest is set to say that the content
 * follows rather than a reference.
 */
#include <bit>

#include "platform/services/amf3.h"
#include "platform/services/amf3_markers.h"

namespace lumora::amf3 {
namespace {

/// Writes every value in full: references are optional in the format, and records are small.
class Writer {
public:
    explicit Writer(Bytes& bytes) : bytes_(bytes) {}

    void operator()(std::monostate) { marker(Marker::Null); }
    void operator()(bool flag) { marker(flag ? Marker::True : Marker::False); }

    void operator()(std::int32_t whole) {
        // Outside -268435456 to 268435455 a whole number goes out as a double, and comes back as
        // one.
        if (whole < -INTEGER_SIGN || whole >= INTEGER_SIGN)
            return (*this)(static_cast<double>(whole));
        marker(Marker::Integer);
        u29(static_cast<std::uint32_t>(whole) & (2 * INTEGER_SIGN - 1));
    }

    void operator()(double real) {
        marker(Marker::Double);
        const auto bits = std::bit_cast<std::uint64_t>(real);
        for (int shift = 56; shift >= 0; shift -= 8) byte(bits >> shift);
    }

    void operator()(const std::string& value) {
        marker(Marker::String);
        text(value);
    }

    void operator()(const List& list) {
        marker(Marker::Array);
        u29(list.size() << 1 | 1);
        // Ends the list's named members, of which there are none; the reader looks for this before
        // the elements.
        text("");
        for (const Value& element : list) std::visit(*this, element);
    }

    void operator()(const Object& object) {
        // Binary 1011, from the lowest bit: object in full, traits in full, not externalised,
        // dynamic. The count of sealed names above them is 0.
        constexpr std::uint32_t DYNAMIC_WITHOUT_SEALED_MEMBERS = 0x0b;
        marker(Marker::Object);
        u29(DYNAMIC_WITHOUT_SEALED_MEMBERS);
        text("");
        for (const auto& [key, member] : object) {
            if (key.empty()) continue;  // it would read as the object's end
            text(key);
            std::visit(*this, member);
        }
        text("");
    }

private:
    void byte(std::uint64_t bits) { bytes_.push_back(static_cast<std::uint8_t>(bits)); }
    void marker(Marker kind) { byte(static_cast<std::uint8_t>(kind)); }

    /// Seven bits a byte, high ones first, except that a fourth byte holds eight.
    void u29(std::uint64_t number) {
        // From 2097152 on, all four bytes are written, even where a leading one holds only its
        // flag, since the reader takes eight bits from the fourth alone.
        const int lastBits = number >= 1 << 21 ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7)
            if (number >> shift || lastBits == 8) byte(number >> shift | 0x80);
        byte(number & ((1U << lastBits) - 1));
    }

    void text(std::string_view value) {
        u29(value.size() << 1 | 1);
        for (const char letter : value) byte(static_cast<std::uint8_t>(letter));
    }

    Bytes& bytes_;
};

}  // namespace

Bytes encode(const Value& value) {
    Bytes bytes;
    std::visit(Writer(bytes), value);
    return bytes;
}

}  // namespace lumora::amf3
