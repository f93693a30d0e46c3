#include "game/render/draw/pictures.h"

#include <algorithm>

#include "game/shell/base/files.h"
#include "game/shell/base/missing.h"
#include "platform/jpeg.h"

namespace orvo {
namespace {

constexpr int kLargestScreenWidth = 1024;
constexpr int kLargestScreenHeight = 768;

std::string_view picture_file(FrontendPicture picture) {
    using enum FrontendPicture;
    switch (picture) {
        case Campaign: return "data\\fe_campaign.jpg";
        case ChooseGame:
        case ChooseGame2: return "data\\Orvo_FE_ChooseGame.jpg";
        case History: return "data\\fe_history.jpg";
        case MapEditor: return "data\\fe_mapeditor.jpg";
        case Victory:
        case Victory2:
        case Victory3:
        case Victory4:
        case Victory5: return "data\\orvo_victory.jpg";
        case Council: return "data\\fe_council.jpg";
        case Briefing: return "data\\orvo_briefing.jpg";
        case Loading1:
        case Loading2:
        case Loading3:
        case Loading4: return "data\\orvo_load1.jpg";
        case Opening: return "data\\orvo_opening.jpg";
        case Title: return "data\\orvo_title.jpg";
        case MainMenu: return "data\\Orvo_FE_MainMenu.jpg";
        case CampaignSelection: return "data\\Orvo_FE_CampaignSelection.jpg";
        case Tutorials: return "data\\Orvo_FE_tutorials.jpg";
        case Demo1: return "data\\demo1.jpg";
        case Demo2: return "data\\demo2.jpg";
        case Demo3: return "data\\demo3.jpg";
        default: return {};
    }
}

// The rows or columns of a picture that are shown, and where on the screen the first of them goes.
struct Extent {
    int source = 0;
    int target = 0;
    int length = 0;
};

Extent fit_extent(int picture_length, int screen_length, int position) {
    const int cropped = std::max(picture_length - screen_length, 0) / 2;
    const int hidden = std::max(-position, 0);
    const int shown = std::min(picture_length, screen_length) - hidden;
    return {cropped + hidden, position + hidden, std::min(shown, screen_length - position - hidden)};
}

void copy_picture(const Picture& picture, int x, int y) {
    if (screen_width == kLargestScreenWidth) {
        if (picture.width == kLargestScreenWidth) x = 0;
        if (picture.height == kLargestScreenHeight) y = 0;
    }
    const Extent columns = fit_extent(picture.width, screen_width, x);
    const Extent rows = fit_extent(picture.height, screen_height, y);
    if (columns.length <= 0) return;
    for (int row = 0; row < rows.length; ++row) {
        const auto source = picture.pixels.begin() + (rows.source + row) * picture.width + columns.source;
        std::copy_n(source, columns.length, pixel_address(columns.target, rows.target + row));
    }
}

std::optional<Picture> decode_picture(std::string_view path, const std::optional<platform::Bytes>& file) {
    const auto image = file ? platform::decode_jpeg(*file) : std::nullopt;
    if (!image) {
        report_missing(MissingKind::Image, path);
        return std::nullopt;
    }
    Picture picture{image->width, image->height, std::vector<Pixel>(image->pixels.size() / 3)};
    const std::uint8_t* rgb = image->pixels.data();
    for (Pixel& pixel : picture.pixels) {
        pixel = pixel_from_rgb(rgb[0], rgb[1], rgb[2]);
        rgb += 3;
    }
    return picture;
}

}  // namespace

std::optional<Picture> load_jpeg_pixels(std::string_view path) { return decode_picture(path, read_file(path)); }

bool show_jpeg_picture(std::string_view path, int x, int y) {
    // A screen draws its picture again at every redraw. The file is read every time, so that a picture that has gone
    // or changed is seen as such, but the same bytes are not decoded twice.
    static platform::Bytes kept_file;
    static std::optional<Picture> kept;
    std::optional<platform::Bytes> file = read_file(path);
    if (!file || !kept || *file != kept_file) {
        kept = decode_picture(path, file);
        kept_file = kept && file ? std::move(*file) : platform::Bytes{};
    }
    if (kept) copy_picture(*kept, x, y);
    return kept.has_value();
}

bool load_frontend_picture(FrontendPicture picture, int x, int y) {
    const std::string_view file = picture_file(picture);
    return !file.empty() && show_jpeg_picture(file, x, y);
}

}  // namespace orvo
