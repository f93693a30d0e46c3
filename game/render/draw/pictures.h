#pragma once

// The JPEG pictures behind the front-end screens.

#include <optional>
#include <string_view>
#include <vector>

#include "game/render/draw/canvas.h"

namespace orvo {

enum class FrontendPicture {
    Campaign = 0,
    ChooseGame = 1,
    ChooseGame2 = 2,
    History = 3,
    MapEditor = 4,
    Victory = 5,
    None = 6,
    Council = 7,
    Briefing = 8,
    Victory2 = 9,
    Victory3 = 10,
    Loading1 = 11,
    Loading2 = 12,
    Loading3 = 13,
    Loading4 = 14,
    Opening = 15,
    Title = 16,
    MainMenu = 17,
    CampaignSelection = 18,
    Victory4 = 19,
    Tutorials = 20,
    Victory5 = 21,
    Demo1 = 22,
    Demo2 = 23,
    Demo3 = 24,
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

std::optional<Picture> load_jpeg_pixels(std::string_view path);

// A picture larger than the screen loses its edges evenly. False when it cannot be read.
bool show_jpeg_picture(std::string_view path, int x, int y);
bool load_frontend_picture(FrontendPicture picture, int x, int y);

}  // namespace orvo
