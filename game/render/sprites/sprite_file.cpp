// Reading a sprite set: its description, NAME.rq3, and its pixels, NAME.555.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>

#include "game/render/draw/pictures.h"
#include "game/render/sprites/sprite_set.h"
#include "game/shell/base/files.h"
#include "game/shell/base/string_utils.h"

namespace orvo {
namespace {

constexpr int kMaxGroups = 300;
constexpr int kMaxBitmaps = 200;
constexpr int kMaxImages = 12999;

// This version's image records end before the alpha fields.
constexpr std::uint32_t kVersionWithoutAlpha = 213;

// A set may begin with a copy of the system images, which only slot 0 keeps.
constexpr std::string_view kSystemBitmap = "Orvo_system.bmp";
constexpr int kSystemImages = 200;
constexpr std::size_t kSystemPixelBytes = 39214;

constexpr std::size_t kPixelFileHeader = 4;

// All world maps share one description, and their pixels are a JPEG picture.
constexpr std::string_view kWorldMapPrefix = "Orvo_MapOfGreece";
constexpr std::string_view kWorldMapDescription = "Orvo_MapOfGreece10";

struct FileHeader {
    std::uint32_t reserved_0;
    std::uint32_t version;
    std::uint32_t reserved_8[2];
    std::int32_t image_count;
    std::int32_t bitmap_count;
    std::uint8_t reserved_24[56];
    std::int16_t groups[kMaxGroups];  // the record of each group's first image, from 1; 0 for no group
    char bitmaps[kMaxBitmaps][200];
};
static_assert(sizeof(FileHeader) == 40680);

struct FileImageRecord {
    std::int32_t data;  // of an external image, 1 + its offset in its file
    std::int32_t length;
    std::int32_t plain_length;
    std::int32_t reserved_12;
    std::int32_t alias_offset;
    std::int16_t width;
    std::int16_t height;
    std::uint8_t reserved_24[6];
    std::int16_t frame_count;
    std::int16_t images_per_frame;
    std::int16_t offset_x;
    std::int16_t offset_y;
    std::uint8_t reserved_38[10];
    std::uint8_t ping_pong;
    std::uint8_t unpainted;
    ImageType type;
    std::uint8_t compressed;
    std::uint8_t external;
    std::uint8_t has_top;
    std::uint8_t reserved_54[2];
    std::uint8_t bitmap;
    std::uint8_t reserved_57;
    std::uint8_t speed_class;
    std::uint8_t shadow;
    std::uint8_t reserved_60[2];
    std::uint8_t mirrored_alias;
    std::uint8_t missing;
    std::int32_t alpha;
    std::int32_t alpha_length;
};
static_assert(sizeof(FileImageRecord) == 72);
static_assert(offsetof(FileImageRecord, frame_count) == 30 && offsetof(FileImageRecord, ping_pong) == 48);
static_assert(offsetof(FileImageRecord, speed_class) == 58 && offsetof(FileImageRecord, alpha) == 64);

std::string data_path(std::string_view name, std::string_view extension) {
    return std::string("data\\").append(name).append(extension);
}

// The records from number 1 on, as far as the file has them.
std::vector<FileImageRecord> read_records(ByteReader& reader, const FileHeader& header) {
    const std::size_t size =
        header.version == kVersionWithoutAlpha ? offsetof(FileImageRecord, alpha) : sizeof(FileImageRecord);
    const std::size_t count = std::clamp(header.image_count, 0, kMaxImages);
    std::vector<FileImageRecord> records;
    reader.take(size);
    for (FileImageRecord record{}; records.size() < count && reader.read_into(bytes_of(record).first(size));) {
        records.push_back(record);
    }
    return records;
}

std::vector<std::string> bitmap_names(const FileHeader& header) {
    std::vector<std::string> names;
    for (const auto& name : std::span(header.bitmaps, std::clamp(header.bitmap_count, 0, kMaxBitmaps))) {
        names.emplace_back(name, std::find(std::begin(name), std::end(name), '\0'));
    }
    return names;
}

ImageRecord describe_image(const FileImageRecord& file) {
    ImageRecord image;
    image.width = file.width;
    image.height = file.height;
    image.offset = {file.offset_x, file.offset_y};
    image.frame_count = file.frame_count;
    image.images_per_frame = file.images_per_frame;
    image.speed_class = file.speed_class;
    image.ping_pong = file.ping_pong;
    image.type = file.type;
    image.compressed = file.compressed;
    image.has_top = file.has_top && file.type == ImageType::Isometric;
    image.shadow = file.shadow;
    image.missing = file.missing;
    image.unpainted = file.unpainted;
    image.mirrored_alias = file.mirrored_alias;
    image.alias_offset = file.alias_offset;
    image.external = file.external;
    image.bitmap = file.bitmap;
    return image;
}

// The pixels of the images follow one another in the file, each followed by its alpha bytes.
bool locate_pixels(ImageRecord& image, const FileImageRecord& file, ByteReader& pixels) {
    if (file.length < 0 || file.alpha_length < 0) return false;
    if (image.external) {
        // An offset of 0 reads from the start of the file; a negative one names no pixels at all.
        image.external_offset = std::max(file.data, 1) - 1;
        image.external_length = file.data < 0 ? 0 : file.length;
        return true;
    }
    const auto data = pixels.take(file.length);
    const auto alpha = pixels.take(file.alpha_length);
    if (!data || !alpha) return false;
    if (image.has_top && (file.plain_length < 0 || file.plain_length > file.length)) return false;
    image.data = *data;
    image.alpha = *alpha;
    image.plain_length = image.has_top ? file.plain_length : file.length;
    return true;
}

void read_pixel_images(SpriteSet& set, std::span<const FileImageRecord> records, std::size_t file_offset) {
    set.pixels = read_file_from_offset(data_path(set.name, ".555"), file_offset);
    if (set.pixels.bytes.empty()) return;
    ByteReader pixels(set.pixels.bytes);
    pixels.take(kPixelFileHeader);
    set.images.reserve(records.size());
    for (const FileImageRecord& record : records) {
        ImageRecord& image = set.images.emplace_back(describe_image(record));
        const bool file_unknown = image.external && image.bitmap >= std::ssize(set.bitmap_names);
        if (!locate_pixels(image, record, pixels) || file_unknown) image.missing = true;
    }
}

void read_world_map_images(SpriteSet& set, std::span<const FileImageRecord> records) {
    const auto picture = load_jpeg_pixels(data_path(set.name, ".jpg"));
    if (!picture || records.empty() || picture->width > std::numeric_limits<decltype(Run::x)>::max()) return;
    for (const FileImageRecord& record : records) set.images.push_back(describe_image(record));
    ImageRecord& map = set.images.front();
    map.width = picture->width;
    map.height = picture->height;
    map.missing = map.unpainted = map.external = false;
    map.decoded[static_cast<int>(ImageLayer::Body)] =
        std::make_unique<PixelRuns>(runs_from_pixels(picture->pixels, picture->width, picture->height));
}

}  // namespace

SpriteSet read_sprite_set(std::string_view name, int slot) {
    const bool world_map = equal_ignoring_case(name.substr(0, kWorldMapPrefix.size()), kWorldMapPrefix);
    const platform::MappedFile description =
        read_file_from_offset(data_path(world_map ? kWorldMapDescription : name, ".rq3"), 0);
    ByteReader reader(description.bytes);
    const auto header = reader.read<FileHeader>();
    if (!header) return {};

    SpriteSet set;
    set.name = name;
    set.bitmap_names = bitmap_names(*header);
    // The first bitmap record is asked even of a set that counts no bitmaps.
    const char* first_bitmap = header->bitmaps[0];
    const std::string_view first_name(first_bitmap,
                                      std::find(first_bitmap, first_bitmap + sizeof(header->bitmaps[0]), '\0'));
    const bool drop_system = slot != SLOT_SYSTEM && first_name == kSystemBitmap;
    const int dropped = drop_system ? kSystemImages : 0;
    for (const int first_record : header->groups) {
        if (first_record > dropped) set.groups.push_back(first_record - dropped - 1);
    }

    const std::vector<FileImageRecord> records = read_records(reader, *header);
    const auto kept = std::span(records).subspan(std::min<std::size_t>(dropped, records.size()));
    if (world_map) {
        read_world_map_images(set, kept);
    } else {
        read_pixel_images(set, kept, drop_system ? kSystemPixelBytes : 0);
    }
    for (int index = 0; ImageRecord & image : set.images) {
        image.slot = slot;
        image.index = index++;
    }
    for (int place = 0; const int first : set.groups) {
        if (first < std::ssize(set.images)) set.images[first].group_id = slot * kGroupsPerSlot + place;
        ++place;
    }
    return set;
}

}  // namespace orvo
