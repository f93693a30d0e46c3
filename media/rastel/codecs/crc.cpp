#include <array>

#include "rastel.h"

namespace {

constexpr uint32_t kPolynomial = 0xEDB88320;

constexpr auto kRemainders = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte;
        for (int bit = 0; bit < 8; ++bit) table[byte] = table[byte] >> 1 ^ (table[byte] & 1 ? kPolynomial : 0);
    }
    return table;
}();

}  // namespace

uint32_t QV_calculateCRC(const void* data, int32_t length) {
    uint32_t crc = UINT32_MAX;
    for (int32_t i = 0; i < length; ++i)
        crc = crc >> 8 ^ kRemainders[(crc ^ static_cast<const uint8_t*>(data)[i]) & 0xFF];
    return ~crc;
}
