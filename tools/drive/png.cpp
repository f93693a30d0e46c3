#include "tools/drive/png.h"

#include <zlib.h>

#include <fstream>
#include <span>

#include "game/shell/base/display.h"
#include "game/shell/base/screen.h"

namespace drive {
namespace {

std::string big_endian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

const Bytef* data_of(const std::string& bytes) { return reinterpret_cast<const Bytef*>(bytes.data()); }

std::string chunk(const std::string& type, const std::string& data) {
    const std::string checked = type + data;
    return big_endian(data.size()) + checked + big_endian(crc32(0, data_of(checked), checked.size()));
}

// Each row is a filter byte of 0 and then its red, green and blue bytes.
std::string screen_rows() {
    std::string rows;
    for (int y = 0; y < orvo::screen_height; ++y) {
        rows += '\0';
        for (const std::uint16_t pixel : std::span(orvo::back_buffer + y * orvo::screen_width, orvo::screen_width)) {
            rows += (pixel >> 11) * 255 / 31;
            rows += (pixel >> 5 & 63) * 255 / 63;
            rows += (pixel & 31) * 255 / 31;
        }
    }
    return rows;
}

std::string deflated(const std::string& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, data_of(bytes), bytes.size());
    return packed.substr(0, size);
}

}  // namespace

bool write_screen_png(const std::string& file_name) {
    const std::string eight_bit_rgb = {8, 2, 0, 0, 0};
    std::ofstream file(file_name, std::ios::binary);
    file << "\x89PNG\r\n\x1A\n"
         << chunk("IHDR", big_endian(orvo::screen_width) + big_endian(orvo::screen_height) + eight_bit_rgb)
         << chunk("IDAT", deflated(screen_rows())) << chunk("IEND", "");
    return file.flush().good();
}

}  // namespace drive
