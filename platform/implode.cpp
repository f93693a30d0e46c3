// A stream is two header bytes (0 for uncoded literals; the number of low distance bits) and then tokens, packed from
// the lowest bit of each byte up. A token is a 0 bit and a literal byte, or a 1 bit, a length and a distance. Lengths
// and the high bits of distances use two fixed prefix codes; the one length that no match has ends the stream.
#include "platform/implode.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace platform {
namespace {

constexpr int kUncodedLiterals = 0;
constexpr int kFewestLowBits = 4;
constexpr int kMostLowBits = 6;
constexpr int kLowBitsOfPairs = 2;  // a match of two bytes is only worth it nearby
constexpr int kDictionarySize = 4096;
constexpr int kEndLength = 519;
constexpr int kLongestMatch = 516;
constexpr int kShortestMatch = 3;
constexpr int kLongestCode = 8;

struct LengthClass {
    int base;
    int extra_bits;
};
constexpr LengthClass kLengthClasses[] = {{3, 0},  {2, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},   {9, 0},
                                          {10, 1}, {12, 2}, {16, 3}, {24, 4}, {40, 5}, {72, 6}, {136, 7}, {264, 8}};

// A canonical code whose symbols are in order of code length. The stream holds each code inverted, high bit first.
struct PrefixCode {
    struct Word {
        unsigned bits = 0;  // in stream order
        int length = 0;
    };
    std::array<Word, 64> words{};
    std::array<std::uint8_t, 1 << kLongestCode> symbol_by_next_bits{};

    // How many symbols have codes of 1, 2, 3... bits.
    constexpr PrefixCode(std::initializer_list<int> counts) {
        int symbol = 0;
        int length = 0;
        unsigned code = 0;
        for (const int count : counts) {
            ++length;
            code <<= 1;
            for (int i = 0; i < count; ++i) add(symbol++, code++, length);
        }
    }

    constexpr void add(int symbol, unsigned code, int length) {
        unsigned bits = 0;
        for (int i = 0; i < length; ++i) bits |= (~code >> (length - 1 - i) & 1) << i;
        words[symbol] = {bits, length};
        for (unsigned next = bits; next < symbol_by_next_bits.size(); next += 1u << length) {
            symbol_by_next_bits[next] = symbol;
        }
    }
};
constexpr PrefixCode kLengthCode = {0, 1, 3, 3, 4, 3, 2};
constexpr PrefixCode kDistanceCode = {0, 1, 0, 2, 4, 15, 26, 16};

class BitWriter {
public:
    void put(unsigned bits, int count) {
        pending_ |= bits << pending_count_;
        for (pending_count_ += count; pending_count_ >= 8; pending_count_ -= 8, pending_ >>= 8) {
            bytes_.push_back(pending_);
        }
    }

    void put(const PrefixCode& code, int symbol) { put(code.words[symbol].bits, code.words[symbol].length); }

    std::vector<std::uint8_t> finish() {
        if (pending_count_ > 0) bytes_.push_back(pending_);
        return std::move(bytes_);
    }

private:
    std::vector<std::uint8_t> bytes_;
    unsigned pending_ = 0;
    int pending_count_ = 0;
};

// Gives zeros past the end, and remembers that it did.
class BitReader {
public:
    explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    int get(int count) {
        const int bits = peek() & ((1 << count) - 1);
        position_ += count;
        return bits;
    }

    int get(const PrefixCode& code) {
        const int symbol = code.symbol_by_next_bits[peek()];
        position_ += code.words[symbol].length;
        return symbol;
    }

    bool overrun() const { return position_ > bytes_.size() * 8; }

private:
    unsigned byte(std::size_t index) const { return index < bytes_.size() ? bytes_[index] : 0; }
    unsigned peek() const { return (byte(position_ / 8) | byte(position_ / 8 + 1) << 8) >> position_ % 8 & 0xFF; }

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

struct Match {
    int length = 0;
    int distance = 0;
};

// Chains the positions of the dictionary that begin with the same three bytes, the nearest first.
class MatchFinder {
public:
    explicit MatchFinder(std::span<const std::uint8_t> data) : data_(data) { latest_.fill(kNone); }

    void remember(int position) {
        if (bytes_from(position) < kShortestMatch) return;
        int& latest = latest_[hash(position)];
        earlier_[position % kDictionarySize] = latest;
        latest = position;
    }

    Match longest_at(int position) const {
        Match best;
        const int limit = std::min(kLongestMatch, bytes_from(position));
        if (limit < kShortestMatch) return best;
        const std::uint8_t* here = &data_[position];
        int candidate = latest_[hash(position)];
        for (int tries = 0; tries < kTries && position - candidate <= kDictionarySize && best.length < limit; ++tries) {
            const int length = std::mismatch(here, here + limit, &data_[candidate]).first - here;
            if (length > best.length) best = {length, position - candidate};
            candidate = earlier_[candidate % kDictionarySize];
        }
        return best;
    }

private:
    static constexpr int kHashBits = 13;
    static constexpr int kTries = 24;
    static constexpr int kNone = -kDictionarySize - 1;

    int bytes_from(int position) const { return static_cast<int>(data_.size()) - position; }

    unsigned hash(int position) const {
        const unsigned three = data_[position] | data_[position + 1] << 8 | data_[position + 2] << 16;
        return three * 0x9E3779B1u >> (32 - kHashBits);
    }

    std::span<const std::uint8_t> data_;
    std::array<int, 1 << kHashBits> latest_;
    std::array<int, kDictionarySize> earlier_;
};

void put_length(BitWriter& out, int length) {
    int symbol = 0;
    const auto covers = [length](const LengthClass& c) {
        return length >= c.base && length - c.base < 1 << c.extra_bits;
    };
    while (!covers(kLengthClasses[symbol])) ++symbol;
    out.put(1, 1);
    out.put(kLengthCode, symbol);
    out.put(length - kLengthClasses[symbol].base, kLengthClasses[symbol].extra_bits);
}

void put_match(BitWriter& out, Match match) {
    put_length(out, match.length);
    out.put(kDistanceCode, (match.distance - 1) >> kMostLowBits);
    out.put((match.distance - 1) & ((1 << kMostLowBits) - 1), kMostLowBits);
}

}  // namespace

std::vector<std::uint8_t> implode(std::span<const std::uint8_t> data) {
    BitWriter out;
    out.put(kUncodedLiterals, 8);
    out.put(kMostLowBits, 8);
    MatchFinder finder(data);
    for (int position = 0; position < static_cast<int>(data.size());) {
        Match match = finder.longest_at(position);
        if (match.length >= kShortestMatch) {
            put_match(out, match);
        } else {
            out.put(data[position] << 1, 9);
            match.length = 1;
        }
        for (int i = 0; i < match.length; ++i) finder.remember(position++);
    }
    put_length(out, kEndLength);
    return out.finish();
}

std::optional<std::size_t> explode(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out) {
    BitReader in(stream);
    if (in.get(8) != kUncodedLiterals) return std::nullopt;
    const int dictionary_bits = in.get(8);
    if (dictionary_bits < kFewestLowBits || dictionary_bits > kMostLowBits) return std::nullopt;

    std::size_t written = 0;
    while (!in.overrun()) {
        if (in.get(1) == 0) {
            if (written == out.size()) break;
            out[written++] = in.get(8);
            continue;
        }
        const LengthClass& length_class = kLengthClasses[in.get(kLengthCode)];
        const std::size_t length = length_class.base + in.get(length_class.extra_bits);
        if (length == kEndLength) return in.overrun() ? std::nullopt : std::optional(written);
        const int low_bits = length == 2 ? kLowBitsOfPairs : dictionary_bits;
        const int high = in.get(kDistanceCode) << low_bits;
        const std::size_t distance = high + in.get(low_bits) + 1;
        if (distance > written || length > out.size() - written) break;
        for (const std::size_t end = written + length; written < end; ++written) out[written] = out[written - distance];
    }
    return std::nullopt;
}

}  // namespace platform
