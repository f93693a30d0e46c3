#include "content/art/output/picture_file.h"

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// libjpeg's header needs FILE and size_t declared before it.
#include <jpeglib.h>

namespace art {
namespace {

constexpr int kJpegQuality = 93;

// Row by row: red, green, blue and alpha bytes.
std::string rgba_bytes(const Image& image) {
    std::string bytes;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const Pixel pixel = image.get(x, y);
            for (float value : {pixel.colour.r, pixel.colour.g, pixel.colour.b, pixel.alpha}) {
                bytes += static_cast<char>(static_cast<int>(clamp01(value) * 255 + 0.5f));
            }
        }
    }
    return bytes;
}

std::string jpeg_bytes(const Image& image) {
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = image.width();
    encoder.image_height = image.height();
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    std::string pixels = rgba_bytes(image);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<JSAMPLE*>(&pixels[y * image.width() * 4]);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    jpeg_destroy_compress(&encoder);
    std::free(buffer);
    return bytes;
}

std::string png_bytes(const Image& image) {
    std::string pixels = rgba_bytes(image);
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_RGB24,
                                            image.width(), image.height(), image.width() * 4);
    std::string bytes;
    const auto append = [](void* to, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

std::string pam_bytes(const Image& image, Point hot_spot) {
    using std::to_string;
    return "P7\n# hot " + to_string(hot_spot.x) + ' ' + to_string(hot_spot.y) + "\nWIDTH " + to_string(image.width()) +
           "\nHEIGHT " + to_string(image.height()) + "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" +
           rgba_bytes(image);
}

}  // namespace

void write_picture(const content::Path& path, const Image& image, Point hot_spot) {
    const std::string extension = path.extension();
    content::write_file(path, extension == ".jpg"   ? jpeg_bytes(image)
                              : extension == ".png" ? png_bytes(image)
                                                    : pam_bytes(image, hot_spot));
}

}  // namespace art
