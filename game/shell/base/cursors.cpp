#include <optional>

#include "game/shell/base/display.h"
#include "game/shell/base/files.h"
#include "game/shell/base/string_utils.h"
#include "platform/window.h"

namespace orvo {
namespace {

enum CursorPicture { CURSOR_ARROW, CURSOR_DIG, CURSOR_SWORD, CURSOR_CROSS };
constexpr const char* kCursorFiles[] = {"cursors\\arrow.pam", "cursors\\dig.pam", "cursors\\sword.pam",
                                        "cursors\\cross.pam"};
constexpr int kLargestSide = 256;

std::string_view text_after(std::string_view text, std::string_view key) {
    const std::size_t position = text.find(key);
    return position == text.npos ? std::string_view() : text.substr(position + key.size());
}

// An RGBA picture in the PAM format. A header line "# hot X Y" gives a cursor's point of action.
std::optional<platform::RgbaImage> read_pam(std::string_view path) {
    const std::string file = read_text_file(path).value_or("");
    const std::string_view pixels = text_after(file, "ENDHDR\n");
    const std::string_view header = std::string_view(file).substr(0, file.size() - pixels.size());
    const std::string_view hot_spot = text_after(header, "# hot ");
    const int width = parse_int(text_after(header, "WIDTH "));
    const int height = parse_int(text_after(header, "HEIGHT "));
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    if (std::ssize(pixels) != width * height * 4) return std::nullopt;
    return platform::RgbaImage{
        width, height, parse_int(hot_spot), parse_int(text_after(hot_spot, " ")), {pixels.begin(), pixels.end()}};
}

// Every kind from an order to the last of the fighting ones has the sword; one that is not a kind has the arrow.
CursorPicture picture_of(CursorKind kind) {
    switch (kind) {
        case CursorKind::Dig: return CURSOR_DIG;
        case CursorKind::Message: return CURSOR_CROSS;
        default: break;
    }
    const bool sword = kind >= CursorKind::Order && kind < CursorKind::Message;
    return sword ? CURSOR_SWORD : CURSOR_ARROW;
}

}  // namespace

void load_cursors_and_icon() {
    for (int picture = 0; picture < std::ssize(kCursorFiles); ++picture) {
        if (const auto image = read_pam(kCursorFiles[picture])) platform::define_cursor(picture, *image);
    }
    if (const auto icon = read_pam("icon.pam")) platform::set_window_icon(*icon);
}

void set_cursor_kind(CursorKind kind) { platform::show_cursor(picture_of(kind)); }

}  // namespace orvo
