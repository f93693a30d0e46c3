#include "platform/code_page.h"

namespace platform {
namespace {

// The game's code page is Latin-1 but for these two letters.
constexpr int kCapitalOe = 140;
constexpr int kSmallOe = 156;
constexpr int kUnicodeCapitalOe = 0x152;
constexpr int kUnicodeSmallOe = 0x153;

}  // namespace

std::string to_utf8(std::string_view text) {
    std::string utf8;
    for (const unsigned char byte : text) {
        const int code = byte == kCapitalOe ? kUnicodeCapitalOe : byte == kSmallOe ? kUnicodeSmallOe : byte;
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else {
            utf8 += static_cast<char>(0xC0 | code >> 6);
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

int first_game_character(std::string_view utf8) {
    if (utf8.empty()) return 0;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    if (lead < 0x80) return lead;
    const auto follower = utf8.size() >= 2 ? static_cast<unsigned char>(utf8[1]) : 0;
    if ((lead & 0xE0) != 0xC0 || (follower & 0xC0) != 0x80) return 0;
    const int code = (lead & 0x1F) << 6 | (follower & 0x3F);
    if (code == kUnicodeCapitalOe) return kCapitalOe;
    if (code == kUnicodeSmallOe) return kSmallOe;
    // Two bytes that could have been one, and the two code points that the letters above stand in for, are no
    // characters of the code page.
    if (code < 0x80 || code == kCapitalOe || code == kSmallOe) return 0;
    return code <= 0xFF ? code : 0;
}

std::optional<std::string> from_utf8(std::string_view utf8) {
    std::string text;
    while (!utf8.empty()) {
        const int character = first_game_character(utf8);
        if (character == 0) return std::nullopt;
        text += static_cast<char>(character);
        utf8.remove_prefix(character < 0x80 ? 1 : 2);
    }
    return text;
}

}  // namespace platform
