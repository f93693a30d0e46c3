#include "game/shell/save/chunk_file.h"

#include <algorithm>

#include "game/shell/base/string_utils.h"
#include "game/shell/save/compressed_block.h"

namespace orvo {
namespace {

ChunkDescriptor describe(Stored stored, int element_size, int element_count) {
    return {stored == Stored::Compressed, 0, element_size, element_count, 0};
}

ChunkDescriptor describe(const SaveChunkEntry& row) {
    return describe(row.stored, row.element_size, row.element_count);
}

ChunkFileHeader header_of(const ChunkTable& table) {
    ChunkFileHeader header{kFileVersion, 0, {}};
    const auto add = [&header](ChunkDescriptor row) { header.rows[header.row_count++] = row; };
    if (!table.magic.empty()) add(describe(Stored::Raw, table.magic.size(), 1));
    add(describe(Stored::Raw, sizeof header.version, 1));
    add(describe(Stored::Raw, sizeof header.row_count, 1));
    add(describe(Stored::Raw, sizeof(ChunkDescriptor), header.rows.size()));
    for (const SaveChunkEntry& row : table.rows) add(describe(row));
    return header;
}

std::optional<Bytes> read_stored_bytes(ByteReader& file, const ChunkDescriptor& row) {
    if (row.element_size < 0 || row.element_count < 0) return std::nullopt;
    const std::size_t length = static_cast<std::size_t>(row.element_size) * row.element_count;
    if (length > (row.compressed ? kLargestBlock : file.rest().size())) return std::nullopt;
    Bytes bytes(length);
    // An empty compressed row still has its block header, which the next row must not take for its own.
    if (row.compressed) {
        if (!read_compressed_block(file, bytes)) return std::nullopt;
    } else if (!file.read_into(bytes)) {
        return std::nullopt;
    }
    return bytes;
}

const ChunkConverter* converter_for(const SaveChunkEntry& live, int version) {
    const auto found =
        std::ranges::find_if(live.converters, [=](const ChunkConverter& c) { return c.version >= version; });
    return found == live.converters.end() ? nullptr : &*found;
}

Bytes reshape(const Bytes& stored, const ChunkDescriptor& old, const SaveChunkEntry& live,
              const ChunkConverter* converter) {
    Bytes row;
    for (int k = 0; k < live.element_count; ++k) {
        const bool present = k < old.element_count;
        Bytes element;
        if (present)
            append_bytes(element, std::span(stored).subspan(std::size_t{1} * k * old.element_size, old.element_size));
        // A converter sees all of the old element, and has room for all of the new.
        element.resize(std::max<std::size_t>(element.size(), live.element_size));
        if (converter) converter->convert(element, present);
        append_bytes(row, std::span(element).first(live.element_size));
    }
    return row;
}

bool read_magic(ByteReader& file, std::string_view magic) {
    const auto bytes = file.take(magic.size());
    return bytes && equal_ignoring_case(std::string(bytes->begin(), bytes->end()), magic);
}

}  // namespace

Bytes write_chunk_file(const ChunkTable& table) {
    Bytes file(table.magic.begin(), table.magic.end());
    append_value(file, header_of(table));
    for (const SaveChunkEntry& row : table.rows) {
        if (row.stored == Stored::Compressed) {
            write_compressed_block(file, row.bytes());
        } else {
            append_bytes(file, row.bytes());
        }
    }
    return file;
}

std::optional<Bytes> read_chunk_row(ByteReader& file, const SaveChunkEntry& live, const ChunkDescriptor* described,
                                    int version) {
    const ChunkDescriptor old = described ? *described : describe(live);
    const ChunkConverter* converter = converter_for(live, version);
    const bool same_shape = old.element_size == live.element_size && old.element_count == live.element_count;
    if (same_shape && !converter) return read_stored_bytes(file, describe(live));
    const auto stored = read_stored_bytes(file, old);
    if (!stored) return std::nullopt;
    return reshape(*stored, old, live, converter);
}

std::optional<StagedFile> StagedFile::read(ByteReader& file, const ChunkTable& table) {
    if (!read_magic(file, table.magic)) return std::nullopt;
    const auto header = file.read<ChunkFileHeader>();
    if (!header || header->version < kOldestFileVersion) return std::nullopt;

    StagedFile staged;
    staged.version_ = header->version;
    staged.live_rows_ = table.rows;
    int index = kHeaderRows + !table.magic.empty();
    for (const SaveChunkEntry& live : table.rows) {
        auto row =
            read_chunk_row(file, live, header->row_count != 0 ? &header->rows[index++] : nullptr, header->version);
        if (!row) return std::nullopt;
        staged.rows_.push_back(std::move(*row));
    }
    return staged;
}

void StagedFile::commit() const {
    for (std::size_t i = 0; i < rows_.size(); ++i) std::ranges::copy(rows_[i], live_rows_[i].bytes().begin());
}

ConstByteSpan StagedFile::row_at(const void* live) const {
    const auto found = std::ranges::find(live_rows_, live, &SaveChunkEntry::data);
    return found == live_rows_.end() ? ConstByteSpan() : rows_[found - live_rows_.begin()];
}

}  // namespace orvo
