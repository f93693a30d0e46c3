#pragma once

// A loaded sprite set and its images.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/render/sprites/pixel_runs.h"
#include "game/shell/base/byte_io.h"
#include "game/shell/base/sprite_groups.h"
#include "platform/paths.h"

namespace orvo {

// Any other number is an opaque image.
enum class ImageType : std::uint8_t { Sprite = 0, Glyph = 20, Isometric = 30 };

enum class ImageLayer {
    Body,  // of an isometric image, its diamonds
    BodyWithoutAlpha,
    Top,  // what rises above the diamonds
};

struct ImageRecord {
    int slot = 0;
    int index = 0;
    int width = 0;
    int height = 0;

    // Of a figure or an extra image, the point laid on the drawing position. Of a building, where its animation lies.
    Point offset;

    int frame_count = 0;
    int images_per_frame = 0;
    int speed_class = 0;
    bool ping_pong = false;  // the animation runs forward and back

    ImageType type = ImageType::Sprite;
    bool compressed = false;
    bool has_top = false;
    bool shadow = false;  // pure red stands for shadow
    bool missing = false;
    bool unpainted = false;  // a placeholder that has not been reported yet

    // Of a group's first image: slot x 512 + the group's place among the set's groups, counted from 0.
    int group_id = 0;

    bool mirrored_alias = false;  // is the image `alias_offset` places on, flipped
    int alias_offset = 0;

    // In the set's pixel file.
    ConstByteSpan data;
    ConstByteSpan alpha;
    std::size_t plain_length = 0;  // where the top begins

    // Or in a file of its own.
    bool external = false;
    int bitmap = 0;
    std::size_t external_offset = 0;
    std::size_t external_length = 0;

    std::array<std::unique_ptr<PixelRuns>, 3> decoded;  // by layer

    // The side in tiles of an isometric image; 0 for a width that fits no footprint.
    int footprint_side() const;
    int top_height() const;
};

struct SpriteSet {
    std::string name;  // empty while the slot is
    std::vector<ImageRecord> images;
    std::vector<int> groups;  // the index of each group's first image
    std::vector<std::string> bitmap_names;
    platform::MappedFile pixels;
};

// Reads the two files of a set. When only its pixels are missing, the set has groups but no images.
SpriteSet read_sprite_set(std::string_view name, int slot);

// Null for an id that names no image.
ImageRecord* find_image(int image);

// An index past a slot's last image gives its first, and an empty slot a blank record.
ImageRecord& set_image_record(int slot, int index);
const ImageRecord& sprite_image_record(int image);

// Decodes the layer when it is first needed, so that a set costs little until it is seen. Null when it has no pixels;
// data that turns out to be damaged makes the image `missing`.
const PixelRuns* image_pixels(ImageRecord& record, ImageLayer layer);

// Counts an image among the content that the game lacks.
void report_missing_image(int image);

}  // namespace orvo
