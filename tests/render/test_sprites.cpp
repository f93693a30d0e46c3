#include "tests/render/test_sprites.h"

#include <cstring>

#include "game/shell/base/files.h"

namespace orvo {
namespace {

constexpr std::size_t kHeaderBytes = 40680;

void put(Bytes& bytes, std::size_t offset, int value, std::size_t size) { std::memcpy(&bytes[offset], &value, size); }

std::size_t size_of(RecordField field) {
    if (field < FIELD_WIDTH || field == FIELD_ALPHA_LENGTH) return 4;
    return field < FIELD_PING_PONG ? 2 : 1;
}

}  // namespace

TestImage::TestImage(int width, int height) { set(FIELD_WIDTH, width).set(FIELD_HEIGHT, height); }

TestImage& TestImage::set(RecordField field, int value) {
    put(record, field, value, size_of(field));
    return *this;
}

TestImage& TestImage::add_pixel(std::uint16_t word) {
    append_value(data, word);
    return set(FIELD_LENGTH, static_cast<int>(data.size()));
}

TestImage plain_image(int width, int height, std::uint16_t word) {
    TestImage image(width, height);
    for (int i = 0; i < width * height; ++i) image.add_pixel(word);
    return image;
}

bool load_test_set(const TestSet& set, int slot) {
    const std::size_t record_size = set.version == 213 ? 64 : 72;
    Bytes description(kHeaderBytes + record_size);
    put(description, 4, set.version, 4);
    put(description, 16, static_cast<int>(set.images.size()), 4);
    put(description, 20, 1, 4);
    for (std::size_t i = 0; i < set.groups.size(); ++i) put(description, 80 + 2 * i, set.groups[i], 2);
    std::memcpy(&description[680], set.bitmap.data(), set.bitmap.size());

    Bytes pixels(set.pixel_file_start + 4);
    for (const TestImage& image : set.images) {
        append_bytes(description, ConstByteSpan(image.record).first(record_size));
        append_bytes(pixels, image.data);
        append_bytes(pixels, image.alpha);
    }
    write_whole_file("data\\Test.rq3", description);
    write_whole_file("data\\Test.555", pixels);
    unload_sprite_set(slot);
    return load_sprite_set("Test", slot);
}

}  // namespace orvo
