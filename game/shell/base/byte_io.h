#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

// Files are little-endian images of records, as is the memory of every machine that we run on.
namespace orvo {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<std::uint8_t>;
using ConstByteSpan = std::span<const std::uint8_t>;

template <class T>
requires std::is_trivially_copyable_v<T> ByteSpan bytes_of(T& record) {
    return {reinterpret_cast<std::uint8_t*>(&record), sizeof record};
}

template <class T>
requires std::is_trivially_copyable_v<T> ConstByteSpan bytes_of(const T& record) {
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof record};
}

inline void append_bytes(Bytes& file, ConstByteSpan bytes) { file.insert(file.end(), bytes.begin(), bytes.end()); }

template <class T>
void append_value(Bytes& file, const T& value) {
    append_bytes(file, bytes_of(value));
}

// Reads outside bytes in order. A read that asks for more than is left takes nothing and fails.
class ByteReader {
public:
    explicit ByteReader(ConstByteSpan bytes) : rest_(bytes) {}

    ConstByteSpan rest() const { return rest_; }

    std::optional<ConstByteSpan> take(std::size_t length) {
        if (length > rest_.size()) return std::nullopt;
        const ConstByteSpan taken = rest_.first(length);
        rest_ = rest_.subspan(length);
        return taken;
    }

    bool read_into(ByteSpan target) {
        const auto taken = take(target.size());
        if (taken && !target.empty()) std::memcpy(target.data(), taken->data(), target.size());
        return taken.has_value();
    }

    template <class T>
    std::optional<T> read() {
        T value{};
        if (!read_into(bytes_of(value))) return std::nullopt;
        return value;
    }

private:
    ConstByteSpan rest_;
};

}  // namespace orvo
