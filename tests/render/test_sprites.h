#pragma once

// Writes small sprite sets in the game's file format.

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/base/byte_io.h"
#include "game/shell/base/sprite_groups.h"

namespace orvo {

// Offsets in a file's image record.
enum RecordField {
    FIELD_DATA = 0,
    FIELD_LENGTH = 4,
    FIELD_PLAIN_LENGTH = 8,
    FIELD_ALIAS_OFFSET = 16,
    FIELD_WIDTH = 20,
    FIELD_HEIGHT = 22,
    FIELD_FRAMES = 30,
    FIELD_DIRECTIONS = 32,
    FIELD_PING_PONG = 48,
    FIELD_UNPAINTED = 49,
    FIELD_TYPE = 50,
    FIELD_COMPRESSED = 51,
    FIELD_EXTERNAL = 52,
    FIELD_HAS_TOP = 53,
    FIELD_BITMAP = 56,
    FIELD_SPEED_CLASS = 58,
    FIELD_SHADOW = 59,
    FIELD_MIRRORED_ALIAS = 62,
    FIELD_MISSING = 63,
    FIELD_ALPHA_LENGTH = 68,
};

struct TestImage {
    Bytes record = Bytes(72);
    Bytes data;
    Bytes alpha;

    TestImage(int width, int height);
    TestImage& set(RecordField field, int value);
    TestImage& add_pixel(std::uint16_t word);
};

// An uncompressed image of one 5-5-5 colour.
TestImage plain_image(int width, int height, std::uint16_t word);

struct TestSet {
    std::vector<TestImage> images;
    std::vector<int> groups{1, 1, 1, 1, 1};  // record numbers; the slot expects five
    std::string bitmap = "test.bmp";
    int version = 214;
    std::size_t pixel_file_start = 0;
};

constexpr int kTestSlot = SLOT_FIRST_GOD;
constexpr int kTestImage = kTestSlot * kImagesPerSlot;
constexpr ImageGroup kTestGroup = image_group_in_slot(kTestSlot, 1);

bool load_test_set(const TestSet& set, int slot = kTestSlot);

}  // namespace orvo
