#include "platform/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// jpeglib.h needs FILE and size_t to be declared first.
#include <jpeglib.h>

namespace platform {
namespace {

constexpr int kChannels = 3;
constexpr unsigned kLargestSide = 8192;

// The library reports an error by a call that must not return. The jump back lands in a function whose C++ objects
// all belong to its caller, so no destructor is skipped.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf landing;

    jpeg_error_mgr* install() {
        jpeg_std_error(&manager);
        manager.error_exit = [](j_common_ptr codec) {
            std::longjmp(reinterpret_cast<ErrorTrap*>(codec->err)->landing, 1);
        };
        manager.output_message = [](j_common_ptr) {};
        return &manager;
    }
};

bool decode(jpeg_decompress_struct& codec, ErrorTrap& trap, std::span<const std::uint8_t> file, RgbImage& image) {
    if (setjmp(trap.landing)) return false;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, file.data(), file.size());
    jpeg_read_header(&codec, TRUE);
    if (codec.image_width > kLargestSide || codec.image_height > kLargestSide) return false;
    codec.out_color_space = JCS_RGB;
    jpeg_start_decompress(&codec);
    image.width = codec.output_width;
    image.height = codec.output_height;
    image.pixels.resize(image.width * image.height * kChannels);
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = &image.pixels[codec.output_scanline * image.width * kChannels];
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    return true;
}

struct Output {
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
};

bool encode(jpeg_compress_struct& codec, ErrorTrap& trap, const RgbImage& image, int quality, Output& output) {
    if (setjmp(trap.landing)) return false;
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &output.bytes, &output.size);
    codec.image_width = image.width;
    codec.image_height = image.height;
    codec.input_components = kChannels;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        auto row = const_cast<JSAMPROW>(&image.pixels[codec.next_scanline * image.width * kChannels]);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

}  // namespace

std::optional<RgbImage> decode_jpeg(std::span<const std::uint8_t> file) {
    ErrorTrap trap;
    jpeg_decompress_struct codec{};
    codec.err = trap.install();
    RgbImage image;
    const bool decoded = decode(codec, trap, file, image);
    jpeg_destroy_decompress(&codec);
    if (!decoded) return std::nullopt;
    return image;
}

std::vector<std::uint8_t> encode_jpeg(const RgbImage& image, int quality) {
    std::vector<std::uint8_t> file;
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * kChannels) return file;
    ErrorTrap trap;
    jpeg_compress_struct codec{};
    codec.err = trap.install();
    Output output;
    if (encode(codec, trap, image, quality, output)) file.assign(output.bytes, output.bytes + output.size);
    jpeg_destroy_compress(&codec);
    std::free(output.bytes);
    return file;
}

}  // namespace platform
