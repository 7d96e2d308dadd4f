/*
 * Decodes one AMF3 value and all it contains by recursive descent over a shrinking span of input.
 * Texts, containers and traits go into three tables in the order they are met, because later
 * references name them by position. Values, keys and copies draw on one budget, and nesting is
 * limited. A breach throws a private exception that unwinds the whole descent, and decode turns it
 * into an empty result.
 */
#include <bit>
#include <deque>

#include "platform/services/amf3.h"
#include "platform/services/amf3_markers.h"

namespace lumora::amf3 {
namespace {

constexpr int MAX_DEPTH = 32;
constexpr std::size_t MAX_DECODED_BYTES = 16 << 20;

struct Undecodable {};

/// References let a few bytes stand for a huge value, so all that is made is paid from a budget.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    Value value(int depth) {
        charge(depth);
        switch (static_cast<Marker>(byte())) {
            case Marker::Undefined:
            case Marker::Null:
                return {};
            case Marker::False:
                return false;
            case Marker::True:
                return true;
            case Marker::Integer:
                // Extends the sign from 29 bits to 32: the flip turns 0x1fffffff into 0x0fffffff,
                // and the subtraction makes that -1.
                return (static_cast<std::int32_t>(u29()) ^ INTEGER_SIGN) - INTEGER_SIGN;
            case Marker::Double:
                return real();
            case Marker::String:
                return text();
            case Marker::Array:
                return container(&Reader::list, depth);
            case Marker::Object:
                return container(&Reader::object, depth);
        }
        throw Undecodable{};
    }

private:
    struct Traits {
        std::vector<std::string> sealed;
        bool dynamic = false;
    };

    static void require(bool condition) {
        if (!condition) throw Undecodable{};
    }

    template <class Table>
    static const typename Table::value_type& entry(const Table& table, std::uint32_t index) {
        require(index < table.size());
        return table[index];
    }

    void spend(std::size_t bytes) {
        require(bytes <= budget_);
        budget_ -= bytes;
    }

    void charge(int depth) {
        require(depth <= MAX_DEPTH);
        // A flat price, the size of a map entry, so that even a null costs something wherever it
        // stands.
        spend(sizeof(Object::value_type));
    }

    /// Pays for a copy of `source` that will stand at `depth`.
    void chargeCopy(const Value& source, int depth) {
        // The depth is checked anew because a reference may stand deeper than the container it
        // names.
        charge(depth);
        if (const auto* letters = std::get_if<std::string>(&source)) spend(letters->size());
        if (const auto* elements = std::get_if<List>(&source))
            for (const Value& element : *elements) chargeCopy(element, depth + 1);
        if (const auto* members = std::get_if<Object>(&source)) {
            for (const auto& [key, member] : *members) {
                spend(key.size());
                chargeCopy(member, depth + 1);
            }
        }
    }

    std::span<const std::uint8_t> take(std::size_t count) {
        require(count <= rest_.size());
        const auto taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    std::uint8_t byte() { return take(1).front(); }

    std::uint32_t u29() {
        std::uint32_t number = 0;
        // A byte of 0x80 or more announces another, so 0x81 0x00 is 128. The fourth has no such
        // flag and gives all its eight bits.
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t next = byte();
            number = number << 7 | (next & 0x7f);
            if (next < 0x80) return number;
        }
        return number << 8 | byte();
    }

    double real() {
        std::uint64_t bits = 0;
        for (const std::uint8_t next : take(8)) bits = bits << 8 | next;
        return std::bit_cast<double>(bits);
    }

    std::string text() {
        const std::uint32_t header = u29();
        const bool literal = header & 1;
        // A header of 7 means that three bytes of text follow, and 2 means entry 1 of the table.
        const auto letters = literal ? take(header >> 1) : entry(texts_, header >> 1);
        // The empty text takes no place in the table; counting it would shift the references to
        // later texts.
        if (literal && !letters.empty()) texts_.push_back(letters);
        spend(sizeof(std::string) + letters.size());
        return {letters.begin(), letters.end()};
    }

    Value container(Value (Reader::*read)(std::uint32_t, int), int depth) {
        const std::uint32_t header = u29();
        std::size_t index = header >> 1;
        if (header & 1) {
            index = containers_.size();
            // The place is taken before the contents are read, since an outer container is
            // numbered ahead of those inside it. Those may make the table grow and move, hence an
            // index and no reference.
            containers_.emplace_back();
            Value whole = (this->*read)(header >> 1, depth + 1);
            containers_[index] = std::move(whole);
        }
        // Still null while it is being read: a value that holds itself is no record.
        const Value& known = entry(containers_, static_cast<std::uint32_t>(index));
        require(!known.isNull());
        chargeCopy(known, depth);
        return known;
    }

    Value list(std::uint32_t length, int depth) {
        namedMembers(depth);  // lists of a record have none that matter
        List elements;
        // No room is reserved for the claimed length: one that is too large runs out of input or
        // budget first.
        for (std::uint32_t i = 0; i < length; ++i) elements.push_back(value(depth));
        return elements;
    }

    Value object(std::uint32_t header, int depth) {
        const Traits& kind = traits(header);
        Object members;
        for (const std::string& key : kind.sealed) {
            spend(key.size());
            members[key] = value(depth);
        }
        // Merging keeps what is there, so a sealed member wins over a dynamic one of the same
        // name.
        if (kind.dynamic) members.merge(namedMembers(depth));
        return members;
    }

    const Traits& traits(std::uint32_t header) {
        // The caller has already dropped the lowest bit. A header of 5 then means traits written
        // out here, dynamic, with no sealed names.
        if (!(header & 1)) return entry(traits_, header >> 1);
        require(!(header & 2));  // only its own class can read an externalised object
        // Read although unused, because it may enter the table of texts.
        text();                  // the class name
        Traits kind{.dynamic = (header & 4) != 0};
        for (std::uint32_t i = 0; i < header >> 3; ++i) kind.sealed.push_back(text());
        return traits_.emplace_back(std::move(kind));
    }

    Object namedMembers(int depth) {
        Object members;
        for (std::string key = text(); !key.empty(); key = text()) members[key] = value(depth);
        return members;
    }

    std::span<const std::uint8_t> rest_;
    std::size_t budget_ = MAX_DECODED_BYTES;
    std::vector<std::span<const std::uint8_t>> texts_;
    std::vector<Value> containers_;
    // A deque, because object() holds a reference to its traits while nested objects add more.
    std::deque<Traits> traits_;
};

}  // namespace

std::optional<Value> decode(std::span<const std::uint8_t> bytes) {
    try {
        return Reader(bytes).value(0);
    } catch (const Undecodable&) {
        return std::nullopt;
    }
}

}  // namespace lumora::amf3
