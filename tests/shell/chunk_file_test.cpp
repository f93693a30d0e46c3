#include "game/shell/save/chunk_file.h"

#include <gmock/gmock.h>

#include <random>

#include "game/shell/base/scratch_buffer.h"
#include "game/shell/base/screen.h"
#include "game/shell/save/compressed_block.h"

namespace orvo {
namespace {

Bytes block(std::uint32_t header, const Bytes& bytes) {
    Bytes file;
    append_value(file, header);
    append_bytes(file, bytes);
    return file;
}

Bytes written_block(const Bytes& data) {
    Bytes file;
    write_compressed_block(file, data);
    return file;
}

TEST(CompressedBlock, NoiseIsStoredRawAndAZeroHeaderStandsForZeros) {
    Bytes noise(500);
    std::ranges::generate(noise, std::mt19937());
    EXPECT_EQ(written_block(noise), block(0x80000000, noise));

    const Bytes file = block(0, {7});
    ByteReader reader(file);
    EXPECT_TRUE(read_compressed_block(reader, noise));
    EXPECT_EQ(noise, Bytes(500));
    EXPECT_EQ(reader.rest().size(), 1u);
}

TEST(CompressedBlock, ABlockThatDoesNotShrinkIsLoggedAndStoredRaw) {
    struct Case {
        std::size_t length;
        const char* overflow;  // what the compressor's output ran into
    };
    const Case cases[] = {
        {0, "ERR:COMP2 Out of buffer space."},  // no stream fits in no bytes
        {500, "ERR:COMP1 Corrupt."},            // noise grows by more than the room left
    };
    for (const Case& c : cases) {
        Bytes noise(c.length);
        std::ranges::generate(noise, std::mt19937());
        testing::internal::CaptureStderr();
        const Bytes file = written_block(noise);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(file, block(0x80000000, noise));
        EXPECT_THAT(log, testing::HasSubstr(c.overflow));
        EXPECT_THAT(log, testing::HasSubstr("ERR:COMP Error occurred while compressing."));
    }

    testing::internal::CaptureStderr();
    EXPECT_LT(written_block(Bytes(5000)).size(), 100u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(CompressedBlock, AnImplodedLengthIsBoundByTheScratchBuffer) {
    // At 1024 x 768 the scratch buffer holds a screen, more than the largest block.
    const int width = screen_width, height = screen_height;
    screen_width = 1024;
    screen_height = 768;
    allocate_scratch_buffer();
    ASSERT_GT(scratch_buffer().size(), kLargestBlock);
    Bytes stream = written_block(Bytes(100));
    stream.erase(stream.begin(), stream.begin() + 4);
    const std::size_t inside = scratch_buffer().size();
    for (const std::size_t length : {kLargestBlock + 1, inside, inside + 1}) {
        Bytes padded = stream;
        padded.resize(length);
        const Bytes file = block(static_cast<std::uint32_t>(length), padded);
        ByteReader reader(file);
        Bytes buffer(100, 1);
        EXPECT_EQ(read_compressed_block(reader, buffer), length <= inside) << length;
    }
    screen_width = width;
    screen_height = height;
    free_scratch_buffer();
}

TEST(CompressedBlock, RefusesWhatDoesNotFillTheBufferExactly) {
    const Bytes files[] = {
        {},
        {0, 0},
        block(0x80000000, Bytes(99)),
        block(0xFFFFFFF0, Bytes(200)),
        block(50, Bytes(10)),
        written_block(Bytes(99)),
        written_block(Bytes(101)),
    };
    for (const Bytes& file : files) {
        ByteReader reader(file);
        Bytes buffer(100);
        EXPECT_FALSE(read_compressed_block(reader, buffer)) << testing::PrintToString(file);
    }
}

// The live row has three elements of two bytes.
std::optional<Bytes> row_from(int size, int count, std::span<const ChunkConverter> converters = {}, int version = 244) {
    const Bytes file = {1, 2, 3, 4, 5, 6, 7, 8};
    ByteReader reader(file);
    const ChunkDescriptor described = {0, 0, size, count, 0};
    return read_chunk_row(reader, {Stored::Raw, nullptr, 2, 3, converters}, &described, version);
}

TEST(ChunkRow, IsCutOrPaddedElementByElement) {
    EXPECT_EQ(row_from(2, 3), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(row_from(2, 4), (Bytes{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(row_from(2, 1), (Bytes{1, 2, 0, 0, 0, 0}));
    EXPECT_EQ(row_from(1, 3), (Bytes{1, 0, 2, 0, 3, 0}));
    EXPECT_EQ(row_from(3, 2), (Bytes{1, 2, 4, 5, 0, 0}));
    EXPECT_EQ(row_from(0, 0), Bytes(6));
}

TEST(ChunkRow, AnEmptyCompressedRowTakesOnlyItsOwnHeader) {
    Bytes file = written_block({});
    const Bytes next = {9, 8, 7, 6};
    append_bytes(file, next);
    ByteReader reader(file);
    const ChunkDescriptor described = {1, 0, 2, 0, 0};
    EXPECT_EQ(read_chunk_row(reader, {Stored::Compressed, nullptr, 2, 3}, &described, 244), Bytes(6));
    EXPECT_EQ(Bytes(reader.rest().begin(), reader.rest().end()), next);
}

TEST(ChunkRow, AbsurdSizesFail) {
    for (const auto& [size, count] :
         {std::pair{-1, 3}, {2, -3}, {-2, -3}, {3, 3}, {INT32_MAX, INT32_MAX}, {65536, 65536}}) {
        EXPECT_FALSE(row_from(size, count)) << size << " x " << count;
    }
}

TEST(ChunkRow, AConverterSeesTheWholeElementsOfOldFilesOnly) {
    const ChunkConverter last_byte_first[] = {{230, [](ByteSpan e, bool present) { e[0] = present ? e.back() : 99; }}};
    EXPECT_EQ(row_from(3, 2, last_byte_first, 230), (Bytes{3, 2, 6, 5, 99, 0}));
    EXPECT_EQ(row_from(3, 2, last_byte_first, 231), (Bytes{1, 2, 4, 5, 0, 0}));
}

}  // namespace
}  // namespace orvo
