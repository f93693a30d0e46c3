#include "game/shell/app/loading_screen.h"

#include <algorithm>
#include <array>

#include "game/render/draw/pictures.h"
#include "game/render/draw/shapes.h"
#include "game/render/sprites/sprite_loading.h"
#include "game/shell/base/display.h"
#include "game/shell/base/screen.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/base/text_store.h"

namespace orvo {
namespace {

// The slots of the gods, the hero and the monster are filled by each scenario.
// clang-format off
constexpr std::array<std::string_view, kSpriteSlotCount> kSpriteSets = {
    "Orvo_Unloaded", "Orvo_Interface", "Orvo_General", "Orvo_Terrain", "Orvo_Sanctuary3", "Orvo_Sanctuary1",
    "Orvo_GOD10", "Orvo_GOD10", "Orvo_GOD10", "Orvo_GOD10", "Orvo_GOD10", "Orvo_GOD10",
    "Orvo_STATCON1", "Orvo_MapOfGreece10", "SprAmbient", "Orvo_Fonts", "Destruction", "Orvo_Centaur",
    "", "", "", "", "", "", "", "", "", "",
    "SprMain",
};
// clang-format on

struct Stage {
    int sets;
    FrontendPicture picture;
};

constexpr int kAllRemaining = 0;
constexpr Stage kStages[] = {
    {1, FrontendPicture::Loading1},
    {6, FrontendPicture::Loading2},
    {8, FrontendPicture::Loading3},
    {11, FrontendPicture::Loading4},
    {kAllRemaining, FrontendPicture::Loading4},
};
constexpr int kFirstProgressText = 7;
constexpr int kPictureWidth = 800;
constexpr int kPictureHeight = 600;

// Seven rows of five dots, with a blank after each row. Any other character is a gap.
struct Letter {
    char character;
    std::string_view dots;
};

constexpr Letter kLetters[] = {
    {'A', ".###. #...# #...# ##### #...# #...# #...#"}, {'B', "####. #...# #...# ####. #...# #...# ####."},
    {'C', ".###. #...# #.... #.... #.... #...# .###."}, {'D', "####. #...# #...# #...# #...# #...# ####."},
    {'E', "##### #.... #.... ####. #.... #.... #####"}, {'F', "##### #.... #.... ####. #.... #.... #...."},
    {'G', ".###. #...# #.... #.### #...# #...# .###."}, {'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {'I', ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###."}, {'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"}, {'L', "#.... #.... #.... #.... #.... #.... #####"},
    {'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"}, {'N', "#...# ##..# ##..# #.#.# #..## #..## #...#"},
    {'O', ".###. #...# #...# #...# #...# #...# .###."}, {'P', "####. #...# #...# ####. #.... #.... #...."},
    {'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"}, {'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {'S', ".#### #.... #.... .###. ....# ....# ####."}, {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'U', "#...# #...# #...# #...# #...# #...# .###."}, {'V', "#...# #...# #...# #...# .#.#. .#.#. ..#.."},
    {'W', "#...# #...# #...# #.#.# #.#.# ##.## #...#"}, {'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."}, {'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {'.', "..... ..... ..... ..... ..... ..... ..#.."}, {',', "..... ..... ..... ..... ..... ..#.. .#..."},
    {'-', "..... ..... ..... .###. ..... ..... ....."}, {'!', "..#.. ..#.. ..#.. ..#.. ..#.. ..... ..#.."},
};

constexpr int kDotsAcross = 6;
constexpr int kDot = 2;
constexpr int kLetterWidth = kDotsAcross * kDot;
constexpr int kLetterHeight = 7 * kDot;
constexpr Point kBoxMargin = {25, 10};

void draw_letter(char character, int x, int y) {
    const auto letter = std::ranges::find(kLetters, character, &Letter::character);
    if (letter == std::end(kLetters)) return;
    for (int i = 0; i < std::ssize(letter->dots); ++i) {
        if (letter->dots[i] == '#')
            fill_rect(x + i % kDotsAcross * kDot, y + i / kDotsAcross * kDot, kDot, kDot, kBlack);
    }
}

}  // namespace

bool load_sprite_sets_with_progress(bool scratch_buffer_ready) {
    reset_sprite_manager();
    clear_back_buffer();
    int text = kFirstProgressText;
    for (const Stage& stage : kStages) {
        for (int i = 0; i < stage.sets; ++i) load_next_sprite_set(kSpriteSets);
        if (stage.sets == kAllRemaining) load_remaining_sprite_sets(kSpriteSets);
        load_frontend_picture(stage.picture, (screen_width - kPictureWidth) / 2, (screen_height - kPictureHeight) / 2);
        draw_startup_message(text_get(TextGroup::Loading, text++));
        present_frame(true);
        if (!scratch_buffer_ready) return false;
    }
    return true;
}

void draw_startup_message(std::string_view text) {
    if (text.empty()) return;
    const int width = text.size() * kLetterWidth;
    int x = (screen_width - width) / 2;
    // The text's top and the box's middle share one line, half as far again below the top as a centred text.
    const int y = (screen_height - kLetterHeight) * 3 / 4;
    const Point box_size = {width + 2 * kBoxMargin.x, kLetterHeight + 2 * kBoxMargin.y};
    const Rect box = {x - kBoxMargin.x, y - box_size.y / 2, box_size.x, box_size.y};
    fill_rect(box.x - 1, box.y - 1, box.width + 2, box.height + 2, kBlack);
    fill_rect(box.x, box.y, box.width, box.height, kWhite);
    for (const char character : to_upper(text)) {
        draw_letter(character, x, y);
        x += kLetterWidth;
    }
}

}  // namespace orvo
