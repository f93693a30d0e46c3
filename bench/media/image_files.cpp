// Bildam reading and writing a picture in a file in memory, beside SDL's BMP files, SDL_image's GIF and TGA readers and
// giflib. Each reader hands out the file's pixels in the file's own format: 8-bit colour indices and a palette for GIF,
// and the stored pixels for BMP and TGA, except that SDL and SDL_image turn bottom-up rows the other way round.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <utility>

#include "tests/media/support/images.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;
// Each piece of work runs as often as this, briefly each time, and is judged by the median of the runs, which a busy
// machine disturbs less than the mean.
constexpr int kRepetitions = 9;
constexpr double kSecondsPerRepetition = 0.05;

// The picture: soft hills of 256 shades, and a grain on one pixel in kGrainOneIn, as in a scanned photograph.
constexpr int kGrainOneIn = 4;
constexpr int kGrainLevels = 5;  // the grain moves a shade up or down by up to half of these
constexpr int kShades = QV_IMAGE_PALETTE_ENTRIES;
constexpr int kOpaque = 0xFF;

int shade_at(int x, int y, std::mt19937& random) {
    const double hills = std::sin(x * 0.013 + 0.7 * std::sin(y * 0.021)) * std::cos(y * 0.017);
    const double ripples = std::sin((x - 2 * y) * 0.031);
    int shade = static_cast<int>(kShades / 2 + 70 * hills + 30 * ripples);
    if (random() % kGrainOneIn == 0) shade += static_cast<int>(random() % kGrainLevels) - kGrainLevels / 2;
    return std::clamp(shade, 0, kShades - 1);
}

// Earth below, sky above: blue, green, red.
void fill_palette(Bytes& palette) {
    palette.resize(QV_IMAGE_PALETTE_BYTES);
    for (int i = 0; i < kShades; ++i) {
        palette[3 * i] = static_cast<uint8_t>(i);
        palette[3 * i + 1] = static_cast<uint8_t>(64 + i * 3 / 4);
        palette[3 * i + 2] = static_cast<uint8_t>(160 - i * 5 / 8);
    }
}

void put_pixel(const uint8_t* colour, uint8_t pixel_format, Bytes& pixels) {
    switch (pixel_format) {
        case QV_IMAGE_PALETTED: break;
        case QV_IMAGE_555: {
            const unsigned packed = (colour[2] >> 3) << 10 | (colour[1] >> 3) << 5 | colour[0] >> 3;
            pixels.push_back(static_cast<uint8_t>(packed));
            pixels.push_back(static_cast<uint8_t>(packed >> 8));
            break;
        }
        default:
            pixels.insert(pixels.end(), colour, colour + 3);
            if (pixel_format == QV_IMAGE_32BIT) pixels.push_back(kOpaque);
    }
}

Image make_picture(uint8_t pixel_format, uint8_t packer) {
    Image image;
    image.header.width = kWidth;
    image.header.height = kHeight;
    image.header.pixelFormat = pixel_format;
    image.header.packerType = packer;
    image.header.bytesPerRow = kWidth * bytes_per_pixel(pixel_format);
    fill_palette(image.palette);
    std::mt19937 random;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int shade = shade_at(x, y, random);
            if (pixel_format == QV_IMAGE_PALETTED) image.pixels.push_back(static_cast<uint8_t>(shade));
            put_pixel(&image.palette[3 * shade], pixel_format, image.pixels);
        }
    }
    return image;
}

const Image& picture(uint8_t pixel_format, uint8_t packer) {
    static std::map<std::pair<uint8_t, uint8_t>, Image> made;
    const auto key = std::make_pair(pixel_format, packer);
    auto found = made.find(key);
    if (found == made.end()) found = made.emplace(key, make_picture(pixel_format, packer)).first;
    return found->second;
}

std::string path_of(int file) { return "/dev/fd/" + std::to_string(file); }

// Each piece of work takes the format, the picture and a file that holds it, and says whether it succeeded.
template <class Work>
void add(const std::string& name, const char* prefix, uint8_t pixel_format, uint8_t packer, Work work) {
    const auto run = [=](benchmark::State& state) {
        const BildamMethodTable format = image_format(prefix);
        const Image& image = picture(pixel_format, packer);
        const MemoryFile file;
        if (write_image(format, file, image) != QV_OK || !work(format, image, file)) {
            state.SkipWithError("the work failed");
            return;
        }
        for (auto _ : state) work(format, image, file);
        state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    };
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(kRepetitions)
        ->MinTime(kSecondsPerRepetition)
        ->ReportAggregatesOnly(true);
}

bool read_with_bildam(const BildamMethodTable& format, const Image&, int file) {
    ImageHeader header;
    uint8_t* pixels = nullptr;
    uint8_t* palette = nullptr;
    const bool read = format.readImageHeader(file, &header, 0) == QV_OK &&
                      format.readImageData(file, &header, &pixels, &palette, 0) == QV_OK;
    memba_free(pixels);
    memba_free(palette);
    return read;
}

bool write_with_bildam(const BildamMethodTable& format, const Image& image, int file) {
    return write_image(format, file, image) == QV_OK;
}

bool keep_surface(SDL_Surface* surface) {
    SDL_FreeSurface(surface);
    return surface != nullptr;
}

bool read_with_sdl(const BildamMethodTable&, const Image&, int file) {
    return keep_surface(SDL_LoadBMP(path_of(file).c_str()));
}

bool write_with_sdl(const BildamMethodTable&, const Image& image, int file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), kWidth, kHeight, 24,
                                           image.header.bytesPerRow, SDL_PIXELFORMAT_BGR24);
    const bool written = SDL_SaveBMP(surface, path_of(file).c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

template <SDL_Surface* (*Load)(SDL_RWops*)>
bool read_with_sdl_image(const BildamMethodTable&, const Image&, int file) {
    SDL_RWops* stream = SDL_RWFromFile(path_of(file).c_str(), "rb");
    SDL_Surface* surface = Load(stream);
    SDL_RWclose(stream);
    return keep_surface(surface);
}

// giflib closes the descriptor that it is given, and moves the file's position.
int lent_descriptor(int file) {
    lseek(file, 0, SEEK_SET);
    return dup(file);
}

bool read_with_giflib(const BildamMethodTable&, const Image&, int file) {
    int error = 0;
    GifFileType* gif = DGifOpenFileHandle(lent_descriptor(file), &error);
    const bool read = gif && DGifSlurp(gif) == GIF_OK;
    if (gif) DGifCloseFile(gif, &error);
    lseek(file, 0, SEEK_SET);
    return read;
}

bool write_with_giflib(const BildamMethodTable&, const Image& image, int file) {
    GifColorType colours[kShades];
    for (int i = 0; i < kShades; ++i) {
        const uint8_t* entry = &image.palette[3 * i];
        colours[i] = {entry[2], entry[1], entry[0]};
    }
    ColorMapObject* map = GifMakeMapObject(kShades, colours);
    int error = 0;
    GifFileType* gif = EGifOpenFileHandle(lent_descriptor(file), &error);
    bool written = gif && EGifPutScreenDesc(gif, kWidth, kHeight, 8, 0, map) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, kWidth, kHeight, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < kHeight; ++y) {
        auto* row = const_cast<GifPixelType*>(image.pixels.data() + y * image.header.bytesPerRow);
        written = EGifPutLine(gif, row, kWidth) == GIF_OK;
    }
    if (gif) written = EGifCloseFile(gif, &error) == GIF_OK && written;
    GifFreeMapObject(map);
    lseek(file, 0, SEEK_SET);
    return written;
}

void add_both_ways(const std::string& group, const char* prefix, uint8_t pixel_format, uint8_t packer) {
    add("read" + group + "/Bildam", prefix, pixel_format, packer, read_with_bildam);
    add("write" + group + "/Bildam", prefix, pixel_format, packer, write_with_bildam);
}

struct TgaKind {
    const char* group;
    uint8_t pixel_format;
    uint8_t packer;
};

// The kinds that both readers take.
constexpr TgaKind kTgaKinds[] = {
    {"TGA8rle", QV_IMAGE_PALETTED, QV_PACKER_RUN_LENGTH},
    {"TGA16rle", QV_IMAGE_555, QV_PACKER_RUN_LENGTH},
    {"TGA24", QV_IMAGE_24BIT, QV_PACKER_NONE},
    {"TGA24rle", QV_IMAGE_24BIT, QV_PACKER_RUN_LENGTH},
    {"TGA32rle", QV_IMAGE_32BIT, QV_PACKER_RUN_LENGTH},
};

[[maybe_unused]] const bool added = [] {
    add_both_ways("BMP", "BMP", QV_IMAGE_24BIT, QV_PACKER_NONE);
    add("readBMP/SDL", "BMP", QV_IMAGE_24BIT, QV_PACKER_NONE, read_with_sdl);
    add("writeBMP/SDL", "BMP", QV_IMAGE_24BIT, QV_PACKER_NONE, write_with_sdl);

    add_both_ways("GIF", "GIF", QV_IMAGE_PALETTED, QV_PACKER_LZW);
    add("readGIF/SDL_image", "GIF", QV_IMAGE_PALETTED, QV_PACKER_LZW, read_with_sdl_image<IMG_LoadGIF_RW>);
    add("readGIF/giflib", "GIF", QV_IMAGE_PALETTED, QV_PACKER_LZW, read_with_giflib);
    add("writeGIF/giflib", "GIF", QV_IMAGE_PALETTED, QV_PACKER_LZW, write_with_giflib);

    for (const TgaKind& kind : kTgaKinds) {
        add_both_ways(kind.group, "TGA", kind.pixel_format, kind.packer);
        add(std::string("read") + kind.group + "/SDL_image", "TGA", kind.pixel_format, kind.packer,
            read_with_sdl_image<IMG_LoadTGA_RW>);
    }
    return true;
}();

}  // namespace
