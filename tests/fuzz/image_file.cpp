// Reads the input as a file of the format FORMAT_PREFIX, and writes back what it got.

#include <cstdio>
#include <cstring>

#include "tests/media/support/images.h"
#include "tests/media/support/watched_heap.h"

namespace {

// A few bytes can ask for two gigabytes of zeros. That is allowed, but it would leave no time for anything else.
constexpr uint32_t kLargestBlock = 256 * 1024;
constexpr int kLastFrameTried = 3;

void require(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", rule);
    std::abort();
}

Image read_with_litter(const BildamMethodTable& format, int file, int index, uint8_t litter) {
    heap.litter = litter;
    return read_image(format, file, index);
}

void check_round_trip(const BildamMethodTable& format, const Image& image) {
    const MemoryFile copy;
    if (write_image(format, copy, image) != QV_OK) return;
    const Image again = read_image(format, copy);
    if (again.status == QV_OutOfMemory) return;
    require(again.status == QV_OK && again.pixels == image.pixels, "what is written reads back the same");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const BildamMethodTable format = image_format(FORMAT_PREFIX);
    heap.largest_block = kLargestBlock;
    const MemoryFile file(Bytes(data, data + size));
    int32_t count = 0;
    require(format.readImageCount(file, &count) == QV_OK, "images can always be counted");
    const int index = std::clamp(count - 1, 0, kLastFrameTried);

    const Image image = read_with_litter(format, file, index, 0x55);
    if (image.status == QV_OK) {
        const ImageHeader& header = image.header;
        require(file.position() == 0, "the position is kept");
        require(header.bytesPerRow >= int64_t{header.width} * bytes_per_pixel(header.pixelFormat), "rows are whole");
        const Image again = read_with_litter(format, file, index, 0xAA);
        require(again.pixels == image.pixels && again.palette == image.palette, "no stale memory is handed out");
        check_round_trip(format, image);
    } else {
        require(image.pixels.empty() && image.palette.empty(), "a refused file hands out no block");
    }
    require(heap.live_blocks == 0, "nothing leaks");
    return 0;
}
