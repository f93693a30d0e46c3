#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <random>

#include "rastel.h"

namespace {

using Bytes = std::vector<uint8_t>;

template <class Compress>
Bytes compressed(Compress compress, const Bytes& data) {
    Bytes out(2 * data.size() + 64);
    out.resize(compress(out.data(), data.data(), data.size()));
    return out;
}

Bytes expanded(const Bytes& codes, uint32_t length) {
    Bytes out(length);
    out.resize(LZ_decompress(out.data(), codes.data(), codes.size(), length));
    return out;
}

Bytes run_then(size_t length, Bytes rest) {
    rest.insert(rest.begin(), length, 0x61);
    return rest;
}

TEST(Crc, MatchesTheStandardCheckValue) {
    EXPECT_EQ(QV_calculateCRC("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(QV_calculateCRC("1", -1), 0u);
    EXPECT_EQ(QV_calculateCRC("1", 0), 0u);
}

TEST(Lzw, PacksCodesIntoWholeWords) {
    EXPECT_EQ(compressed(LZ_compress, {0x61}), (Bytes{0x61, 0, 0, 0}));
    EXPECT_EQ(compressed(LZ_compress, {}), Bytes{});
    EXPECT_EQ(compressed(LZ_compress, {0x61, 0x62, 0x63}), (Bytes{0x61, 0xC4, 0x8C, 0x01}));
    EXPECT_EQ(expanded({0x61, 0, 0, 0}, 1), Bytes{0x61});
    EXPECT_EQ(expanded({0x61, 0, 0, 0}, 9), (Bytes{0x61, 0, 0}));
    EXPECT_EQ(expanded({0x61, 0xFE, 0x03, 0}, 9), Bytes{}) << "code 511 was never recorded";
}

TEST(Lzw, RoundTripsAcrossFullDictionaries) {
    for (unsigned alphabet : {1, 3, 16, 256}) {
        std::mt19937 random(alphabet);
        Bytes data(900'000);
        for (uint8_t& byte : data) byte = random() % alphabet;
        EXPECT_TRUE(expanded(compressed(LZ_compress, data), data.size()) == data) << alphabet;
    }
}

// Codes packed lowest bit first into little-endian 32-bit words, each as wide as the stream's rule says.
Bytes packed_codes(const std::vector<std::pair<unsigned, int>>& codes) {
    Bytes out;
    uint64_t pending = 0;
    int bits = 0;
    const auto store_word = [&] {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(pending >> 8 * i));
        pending >>= 32;
        bits = std::max(bits - 32, 0);
    };
    for (const auto& [code, width] : codes) {
        pending |= uint64_t{code} << bits;
        bits += width;
        if (bits >= 32) store_word();
    }
    if (bits > 0) store_word();
    return out;
}

// Once the dictionary is full nothing more is recorded, and the newest entry keeps its provisional last byte.
TEST(Lzw, AFullDictionaryRecordsNothingMore) {
    constexpr unsigned kFirstEntry = 257, kLastEntry = 65535;
    std::vector<std::pair<unsigned, int>> codes;
    for (unsigned entry = kFirstEntry; entry <= kLastEntry; ++entry)
        codes.push_back({0, std::bit_width(entry - 1)});  // each byte code records the next entry
    codes.push_back({1, 16});                             // would record entry 65536: nothing is recorded or finished
    codes.push_back({kLastEntry, 16});                    // entry 65535: byte code 0 and its provisional last byte 0
    const size_t zeros = kLastEntry - kFirstEntry + 1;
    const Bytes out = expanded(packed_codes(codes), zeros + 3);
    ASSERT_EQ(out.size(), zeros + 3);
    EXPECT_EQ(static_cast<size_t>(std::count(out.begin(), out.begin() + zeros, 0)), zeros);
    EXPECT_THAT(Bytes(out.begin() + zeros, out.end()), testing::ElementsAre(1, 0, 0));
}

TEST(Rle, SplitsRunsByItsRules) {
    const std::pair<Bytes, Bytes> cases[] = {
        {run_then(128, {}), {0x81, 0x61}},
        {run_then(129, {}), {0x81, 0x61, 0x00, 0x61}},
        {run_then(128, {0x62}), {0x82, 0x61, 0x01, 0x61, 0x62}},
        {{0x61, 0x62, 0x63, 0x63}, {0x01, 0x61, 0x62, 0xFF, 0x63}},
        {{0x61, 0x61, 0x62, 0x62, 0x62}, {0xFF, 0x61, 0xFE, 0x62}},
        {{0x61, 0x62, 0x61}, {0x02, 0x61, 0x62, 0x61}},
    };
    for (const auto& [data, packets] : cases) {
        EXPECT_EQ(compressed(RLE_compress, data), packets);
        Bytes back(data.size());
        EXPECT_EQ(RLE_decompress(back.data(), packets.data(), packets.size(), back.size(), nullptr), data.size());
        EXPECT_EQ(back, data);
    }
}

TEST(Rle, ElementsAreComparedWhole) {
    const Bytes pixels{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 4};
    Bytes packets(pixels.size() * 2);
    packets.resize(RLE_compressWords(packets.data(), pixels.data(), 4, 3));
    EXPECT_EQ(packets, (Bytes{0xFE, 1, 2, 3, 0x00, 1, 2, 4}));
    Bytes back(12);
    EXPECT_EQ(RLE_decompressWords(back.data(), packets.data(), UINT32_MAX, 3, 4, nullptr), 12u);
    EXPECT_EQ(back, pixels);

    uint32_t position = 4;
    EXPECT_EQ(RLE_decompress(back.data(), packets.data(), UINT32_MAX, 0, &position), 0u);
    EXPECT_EQ(position, 4u) << "nothing wanted, nothing read";
}

TEST(Rle, CutsPacketsAtBothLimitsAndCanGoOn) {
    const Bytes packets{0x80, 0xFE, 1, 2, 3, 0x05, 4, 5, 6, 7};
    Bytes out(6);
    uint32_t position = 0;
    EXPECT_EQ(RLE_decompressWords(out.data(), packets.data(), packets.size(), 3, 2, &position), 6u);
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(RLE_decompressWords(out.data(), packets.data(), packets.size() - position, 3, 2, &position), 3u);
    EXPECT_EQ(out, (Bytes{4, 5, 6, 1, 2, 3}));
}

}  // namespace
