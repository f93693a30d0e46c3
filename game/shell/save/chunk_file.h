#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/shell/base/byte_io.h"
#include "game/shell/base/slots.h"

// Saved games and maps are the images of the game's records, one after another in the order of a chunk table. A file
// begins with its version and with a description of its own rows, so that it still loads when a record has grown.
namespace orvo {

constexpr int kFileVersion = 244;
constexpr int kOldestFileVersion = 202;

// For files up to `version`, whose elements have another layout.
struct ChunkConverter {
    int version;
    // Rewrites one element in place. It is not `present` when the file has too few.
    void (*convert)(ByteSpan element, bool present);
};

enum class Stored { Raw, Compressed };

struct SaveChunkEntry {
    Stored stored;
    void* data;
    int element_size;
    int element_count;
    std::span<const ChunkConverter> converters = {};  // the oldest first

    ByteSpan bytes() const {
        return {static_cast<std::uint8_t*>(data), static_cast<std::size_t>(element_size) * element_count};
    }
};

// The rows that follow the header, and the magic word before it if the file has one.
struct ChunkTable {
    std::string_view magic;
    std::span<const SaveChunkEntry> rows;
};

// A row as a file describes it.
struct ChunkDescriptor {
    std::int32_t compressed;
    std::uint32_t reserved_4;
    std::int32_t element_size;
    std::int32_t element_count;
    std::uint32_t reserved_16;
};

// Its three fields, and a magic word, are themselves the first rows that it describes.
struct ChunkFileHeader {
    std::int32_t version;
    std::int32_t row_count;  // 0: the file has no descriptions, and its rows are as ours
    Slots<ChunkDescriptor, 300> rows;
};
static_assert(sizeof(ChunkFileHeader) == 6008);
constexpr int kHeaderRows = 3;

Bytes write_chunk_file(const ChunkTable& table);

// One row, cut or padded element by element to the live row's shape. `described` is null for a file without
// descriptions.
std::optional<Bytes> read_chunk_row(ByteReader& file, const SaveChunkEntry& live, const ChunkDescriptor* described,
                                    int version);

// A whole file that has been read but has not touched the game yet.
class StagedFile {
public:
    // None for a file that is damaged, cut short, too old or of another kind.
    static std::optional<StagedFile> read(ByteReader& file, const ChunkTable& table);

    int version() const { return version_; }

    // What a variable would become; none when it is not a row of this file.
    template <class T>
    std::optional<T> value_of(const T& variable) const {
        return ByteReader(row_at(&variable)).read<T>();
    }

    void commit() const;

private:
    ConstByteSpan row_at(const void* live) const;

    int version_ = 0;
    std::span<const SaveChunkEntry> live_rows_;
    std::vector<Bytes> rows_;
};

}  // namespace orvo
