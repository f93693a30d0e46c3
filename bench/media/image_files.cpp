// Bildam reading and writing a frame in a file in memory, beside SDL's BMP loader.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "tests/media/support/images.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// Runs of a few pixels in 32 colours, like a drawing.
Image make_frame(uint8_t pixel_format, uint8_t packer) {
    Image image;
    image.header.width = kWidth;
    image.header.height = kHeight;
    image.header.pixelFormat = pixel_format;
    image.header.packerType = packer;
    image.palette.resize(QV_IMAGE_PALETTE_BYTES);
    std::mt19937 random;
    uint8_t colour = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        if (random() % 4 == 0) colour = random() % 32;
        image.pixels.insert(image.pixels.end(), bytes_per_pixel(pixel_format), colour);
    }
    return image;
}

// `work` takes the format, the image and a file that holds it.
template <class Work>
void add(const std::string& name, const char* prefix, uint8_t pixel_format, uint8_t packer, Work work) {
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
        const BildamMethodTable format = image_format(prefix);
        const Image image = make_frame(pixel_format, packer);
        const MemoryFile file;
        write_image(format, file, image);
        for (auto _ : state) work(format, image, file);
        state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    })->Unit(benchmark::kMicrosecond);
}

void read_with_bildam(const BildamMethodTable& format, const Image&, int file) {
    ImageHeader header;
    uint8_t* pixels = nullptr;
    format.readImageHeader(file, &header, 0);
    format.readImageData(file, &header, &pixels, nullptr, 0);
    memba_free(pixels);
}

void read_with_sdl(const BildamMethodTable&, const Image&, int file) {
    SDL_FreeSurface(SDL_LoadBMP(("/dev/fd/" + std::to_string(file)).c_str()));
}

void write_with_bildam(const BildamMethodTable& format, const Image& image, int file) {
    write_image(format, file, image);
}

void add_both_ways(const char* prefix, uint8_t pixel_format, uint8_t packer) {
    add(std::string("read") + prefix + "/Bildam", prefix, pixel_format, packer, read_with_bildam);
    add(std::string("write") + prefix + "/Bildam", prefix, pixel_format, packer, write_with_bildam);
}

[[maybe_unused]] const bool added = [] {
    add("readBMP/SDL", "BMP", QV_IMAGE_24BIT, QV_PACKER_NONE, read_with_sdl);
    add_both_ways("BMP", QV_IMAGE_24BIT, QV_PACKER_NONE);
    add_both_ways("GIF", QV_IMAGE_PALETTED, QV_PACKER_LZW);
    add_both_ways("TGA", QV_IMAGE_24BIT, QV_PACKER_RUN_LENGTH);
    return true;
}();

}  // namespace
