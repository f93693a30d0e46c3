#include <gtest/gtest.h>

#include <random>

#include "platform/implode.h"
#include "platform/jpeg.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kKnownStream = {0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F};

TEST(Explode, ReadsAStreamOfAnotherProgram) {
    Bytes out(13);
    ASSERT_EQ(explode(kKnownStream, out), 13u);
    EXPECT_EQ(std::string(out.begin(), out.end()), "AIAIAIAIAIAIA");
}

TEST(Explode, RefusesACutStreamAndTooSmallABuffer) {
    Bytes out(13);
    for (std::size_t length = 0; length < kKnownStream.size(); ++length) {
        EXPECT_FALSE(explode(std::span(kKnownStream).first(length), out)) << length;
    }
    EXPECT_FALSE(explode(kKnownStream, std::span(out).first(12)));
}

TEST(Explode, RefusesAMatchBeforeTheStart) {
    const Bytes match_first = {0x00, 0x06, 0xFF, 0xFF, 0xFF, 0xFF};
    Bytes out(100);
    EXPECT_FALSE(explode(match_first, out));
}

// Noise, in which stretches of every length are repeated from every distance, also from beyond the dictionary.
Bytes repetitive_bytes(std::mt19937& dice, std::size_t size) {
    Bytes data;
    while (data.size() < size) {
        const std::size_t distance = 1 + dice() % 5000;
        if (dice() % 2 || distance > data.size()) {
            data.push_back(dice());
        } else {
            for (int length = dice() % 700; length > 0; --length) data.push_back(data[data.size() - distance]);
        }
    }
    return data;
}

TEST(Implode, RoundTripsWithA4096ByteDictionary) {
    std::mt19937 dice(1);
    for (const std::size_t size : {0, 1, 2, 3, 100, 5000, 300000}) {
        const Bytes data = repetitive_bytes(dice, size);
        const Bytes stream = implode(data);
        EXPECT_EQ(Bytes(stream.begin(), stream.begin() + 2), (Bytes{0, 6}));
        Bytes out(data.size());
        EXPECT_EQ(explode(stream, out), data.size());
        EXPECT_EQ(out, data) << size;
    }
    EXPECT_LT(implode(Bytes(100000)).size(), 1000u);
}

TEST(Jpeg, RoundTripsAndRefusesDamage) {
    RgbImage image{16, 8, {}};
    for (int i = 0; i < 16 * 8; ++i) image.pixels.insert(image.pixels.end(), {200, 100, 20});
    const Bytes file = encode_jpeg(image, 95);
    const auto decoded = decode_jpeg(file);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::pair(decoded->width, decoded->height), std::pair(16, 8));
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(decoded->pixels[channel], image.pixels[channel], 3);
    EXPECT_FALSE(decode_jpeg(std::span(file).first(30)));
    EXPECT_FALSE(decode_jpeg({}));
}

}  // namespace
}  // namespace platform
