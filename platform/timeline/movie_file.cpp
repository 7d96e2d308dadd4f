/*
 * Turns a movie into file bytes and back. Writer and Reader both walk the types through `fields`,
 * choosing a branch by type at compile time, so the two sides must keep matching branches. Writing
 * packs the fields first and compresses them afterwards. Reading goes from cheap tests to costly
 * ones: file size, letters, version, declared size, decompression, decoding, and at last
 * `findFault` on the finished movie. Reader does not throw or stop at a fault but remembers it, so
 * its result means nothing until `finish` has been asked.
 */
#include "platform/timeline/movie_file.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/timeline/movie_check.h"

// A movie file is the four letters below, one byte of version, and one zstd frame with its size and
// checksum. The frame holds the fields in the order of `fields`: whole numbers in groups of seven
// bits, floats as the number their bytes make backwards (round ones come out short), and lists,
// texts, optionals and variants after their length or index.

namespace lumora {
namespace {

constexpr std::array<std::uint8_t, 4> MAGIC{'L', 'U', 'M', 'V'};
constexpr std::uint8_t VERSION = 2;
// Compared with the size that the frame declares, before that much is allocated. The memory limit
// below is separate, since a decoded element can be far larger than its bytes in the file.
constexpr std::size_t MAX_UNPACKED_BYTES = 32 << 20;
constexpr std::size_t MAX_MEMORY_BYTES = 96 << 20;
constexpr float MAX_MAGNITUDE = 1e6F;
constexpr int COMPRESSION = 15;

template <class T, class Wanted>
constexpr bool is = std::is_same_v<std::remove_const_t<T>, Wanted>;

/// The one description of the layout, for writing and reading alike.
template <class T>
auto fields(T& v) {
    // clang-format off
    if constexpr (is<T, Point>) return std::tie(v.x, v.y);
    else if constexpr (is<T, Rect>) return std::tie(v.x, v.y, v.width, v.height);
    else if constexpr (is<T, Pose>) return std::tie(v.x, v.y, v.scaleX, v.scaleY, v.rotation, v.alpha);
    else if constexpr (is<T, Picture>) return std::tie(v.document, v.bounds, v.opaque, v.shrink);
    else if constexpr (is<T, Text>) return std::tie(v.text, v.box, v.size, v.color, v.align, v.face, v.bold, v.outline);
    else if constexpr (is<T, Key>) return std::tie(v.frame, v.pose, v.ease);
    else if constexpr (is<T, Placement>) return std::tie(v.name, v.content, v.firstFrame, v.lastFrame, v.keys, v.visible, v.takesInput);
    else if constexpr (is<T, Label>) return std::tie(v.name, v.frame);
    else if constexpr (is<T, Symbol>) return std::tie(v.className, v.frameCount, v.labels, v.children, v.shape, v.mask, v.autoplay);
    else if constexpr (is<T, Movie>) return std::tie(v.documents, v.pictures, v.symbols, v.sounds, v.root);
    else return std::tie(v.first, v.second);
    // clang-format on
}

template <class T>
concept Whole = std::is_integral_v<T> || std::is_enum_v<T>;
// Tested ahead of the general range branch, which these types would also match. There each byte
// would go through the seven-bit coding, and one of 0x80 or more would take two.
template <class T>
concept Raw = is<T, std::string> || is<T, Bytes>;

using Content = decltype(Placement::content);
using Sounds = decltype(Movie::sounds);

class Writer {
public:
    Bytes bytes;

    template <class T>
    void put(const T& value) {
        if constexpr (Whole<T>) {
            auto rest = static_cast<std::uint32_t>(value);
            // The lowest seven bits go first, and the high bit says that more follow: 300 becomes
            // 0xAC, 0x02. A negative number wraps to 32 bits and takes five bytes.
            for (; rest >= 0x80; rest >>= 7)
                bytes.push_back(static_cast<std::uint8_t>(rest | 0x80));
            bytes.push_back(static_cast<std::uint8_t>(rest));
        } else if constexpr (is<T, float>) {
            // 1.0 is 0x3F800000, which would take five bytes; swapped it is 0x803F and takes
            // three.
            put(__builtin_bswap32(std::bit_cast<std::uint32_t>(value)));
        } else if constexpr (Raw<T>) {
            put(value.size());
            bytes.insert(bytes.end(), value.begin(), value.end());
        } else if constexpr (std::ranges::range<T>) {
            put(value.size());
            for (const auto& element : value) put(element);
        } else if constexpr (is<T, Content>) {
            put(value.index());
            std::visit([this](const auto& content) { this->put(content); }, value);
        } else if constexpr (requires { value.has_value(); }) {
            put(value.has_value());
            if (value) put(*value);
        } else {
            std::apply([this](const auto&... field) { (this->put(field), ...); }, fields(value));
        }
    }
};

/// After its first fault it reads zeros, so that every loop ends.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    std::optional<MovieError> finish() const {
        // Bytes left over after the last field are a fault too, so a movie must use up its whole
        // frame.
        return fault_ || rest_.empty() ? fault_ : MovieError::Damaged;
    }

    template <class T>
    void get(T& value) {
        if constexpr (Whole<T>) {
            value = static_cast<T>(number());
        } else if constexpr (is<T, float>) {
            value = std::bit_cast<float>(__builtin_bswap32(number()));
            // Written as a negation so that NaN, for which every comparison is false, is refused
            // along with infinities and large values.
            if (!(std::abs(value) <= MAX_MAGNITUDE)) fail(MovieError::Damaged);
        } else if constexpr (Raw<T>) {
            const std::size_t size = length(1);
            value.assign(rest_.begin(), rest_.begin() + static_cast<std::ptrdiff_t>(size));
            rest_ = rest_.subspan(size);
        } else if constexpr (is<T, Sounds>) {
            // Read as a plain list first, because the elements are filled in place and the keys
            // inside the real container cannot be. Moving them over spares a copy of the sound
            // data.
            std::vector<std::pair<std::string, Bytes>> sounds;
            get(sounds);
            value.insert(std::move_iterator(sounds.begin()), std::move_iterator(sounds.end()));
        } else if constexpr (std::ranges::range<T>) {
            value.resize(length(sizeof(typename T::value_type)));
            for (auto& element : value) get(element);
        } else if constexpr (is<T, Content>) {
            // The cases follow the order of the alternatives in `Placement::content`, whose index
            // the writer stores. A new alternative needs a case here, or its files are refused as
            // damaged.
            switch (number()) {
                case 0:
                    return get(value.template emplace<0>());
                case 1:
                    return get(value.template emplace<1>());
                case 2:
                    return get(value.template emplace<2>());
                default:
                    fail(MovieError::Damaged);
            }
        } else if constexpr (requires { value.has_value(); }) {
            if (number() != 0) get(value.emplace());
        } else {
            std::apply([this](auto&... field) { (this->get(field), ...); }, fields(value));
        }
    }

private:
    std::uint32_t fail(MovieError why) {
        // Later faults are mostly echoes of the first, as emptying the input makes each further
        // number fail, so the first one is kept.
        if (!fault_) fault_ = why;
        rest_ = {};
        return 0;
    }

    std::uint32_t number() {
        std::uint32_t value = 0;
        // Five groups cover 32 bits, at shifts 0 to 28. Running out of input, or a fifth byte that
        // still announces another, falls through to the fault.
        for (int shift = 0; shift < 32 && !rest_.empty(); shift += 7) {
            const std::uint32_t byte = rest_.front();
            rest_ = rest_.subspan(1);
            value |= (byte & 0x7f) << shift;
            if (byte < 0x80) return value;
        }
        return fail(MovieError::Damaged);
    }

    /// The length of a list, believed only if the bytes are there and the memory can be spared.
    std::size_t length(std::size_t elementBytes) {
        const std::size_t count = number();
        // Each element takes at least one byte, so a count above the bytes left cannot be true.
        if (count > rest_.size()) return fail(MovieError::Damaged);
        // The sum runs over the whole movie, so many modest lists are stopped as well as one huge
        // one. A million elements of 120 bytes ask for 120,000,000, over the limit of 100,663,296,
        // and are refused before the resize.
        memory_ += count * elementBytes;
        return memory_ > MAX_MEMORY_BYTES ? fail(MovieError::TooLarge) : count;
    }

    std::span<const std::uint8_t> rest_;
    std::size_t memory_ = 0;
    std::optional<MovieError> fault_;
};

}  // namespace

Bytes writeMovie(const Movie& movie) {
    Writer writer;
    writer.put(movie);

    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> zstd(ZSTD_createCCtx(),
                                                                    ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_compressionLevel, COMPRESSION);
    ZSTD_CCtx_setParameter(zstd.get(), ZSTD_c_checksumFlag, 1);
    Bytes file(MAGIC.begin(), MAGIC.end());
    file.push_back(VERSION);
    const std::size_t header = file.size();
    // Makes room for the worst case, then cuts the file to the size that the compressor returns.
    file.resize(header + ZSTD_compressBound(writer.bytes.size()));
    file.resize(header + ZSTD_compress2(zstd.get(), &file[header], file.size() - header,
                                        writer.bytes.data(), writer.bytes.size()));
    return file;
}

std::variant<std::shared_ptr<const Movie>, MovieError> readMovie(
    std::span<const std::uint8_t> file) {
    if (file.size() > MAX_MOVIE_FILE_BYTES) return MovieError::TooLarge;
    // Asking for more than four bytes also makes sure that the version byte read next exists.
    if (file.size() <= MAGIC.size() || !std::ranges::equal(file.first(MAGIC.size()), MAGIC))
        return MovieError::NotAMovie;
    if (file[MAGIC.size()] != VERSION) return MovieError::UnknownVersion;

    const auto packed = file.subspan(MAGIC.size() + 1);
    const auto size = ZSTD_getFrameContentSize(packed.data(), packed.size());
    // Both markers are huge values of the same unsigned type, so testing the limit first would
    // report them as TooLarge.
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN)
        return MovieError::Damaged;
    if (size > MAX_UNPACKED_BYTES) return MovieError::TooLarge;
    Bytes unpacked(size);
    // zstd returns its errors as sizes too, and these cannot equal a size within the limit, so one
    // comparison covers failure and a short result.
    if (ZSTD_decompress(unpacked.data(), size, packed.data(), packed.size()) != size)
        return MovieError::Damaged;

    auto movie = std::make_shared<Movie>();
    Reader reader(unpacked);
    reader.get(*movie);
    // Asked before `findFault`, which would otherwise judge the zeros that follow a fault and
    // could hide the real reason.
    if (const auto fault = reader.finish()) return *fault;
    if (const auto fault = findFault(*movie)) return *fault;
    return movie;
}

}  // namespace lumora
