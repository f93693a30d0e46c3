// The pages of bare land, and of the buildings that only need describing.

#include "game/figures/figure.h"
#include "game/myth/behaviour/figure_identity.h"
#include "game/shell/base/hooks/sound.h"
#include "game/ui/info/figure_strip.h"
#include "game/ui/info/info_pages.h"

namespace orvo {
namespace {

constexpr int kTitle = 0;
constexpr int kDescription = 1;
constexpr int kFirstLandTitle = 10;
constexpr int kLandTitleRow = 10;
constexpr int kFirstLandDescription = 39;

enum HelpPage {
    kRoadHelp = 5,
    kParkHelp = 20,
    kBridgeHelp = 28,
    kWallHelp = 31,
    kWalkerHelp = 91,
    kMonsterHelp = 92,
    kGodHelp = 93,
    kHeroHelp = 94,
    kHerdHelp = 95,
    kSoldierHelp = 96,
    kWolfHelp = 101,
    kBoarHelp = 102,
    kTriremeHelp = 103,
    kLandHelp = 113,
};

HelpPage figure_help_page(int type) {
    switch (type) {
        case FIG_SHEEP:
        case FIG_GOAT: return kHerdHelp;
        case FIG_WOLF: return kWolfHelp;
        case FIG_BOAR: return kBoarHelp;
        case FIG_TRIREME: return kTriremeHelp;
        case FIG_GOD: return kGodHelp;
        case FIG_HERO: return kHeroHelp;
        case FIG_MONSTER: return kMonsterHelp;
        default: return is_player_soldier_type(type) ? kSoldierHelp : kWalkerHelp;
    }
}

// Where the short pages put their one description.
constexpr int kHighTextRow = 56;
constexpr int kDescriptionX = 32;
int low_text_row() { return page_height() - 158; }

void draw_simple_page(TextGroup group, int row) {
    draw_page({group, kTitle});
    page_paragraph({group, kDescription}, row);
}

void draw_street_page(TextGroup group) {
    draw_page({group, kTitle});
    draw_figure_section();
    if (info.figures.empty()) page_paragraph({group, kDescription}, description_row(), Font::Body, kDescriptionX);
}

// Under the figure strip of a land page, and as wide as the strip's inset.
constexpr int kLandDescriptionX = 36;
constexpr int kLandDescriptionCut = 4 * kPanelTile;

}  // namespace

int land_help_page() {
    switch (info.land_kind) {
        case LandKind::Park: return kParkHelp;
        case LandKind::Wall: return kWallHelp;
        case LandKind::Rubble: return kLandHelp;
        default: break;
    }
    if (info.figure()) return figure_help_page(figures[info.figure()].type);
    if (info.land_kind == LandKind::Road) return kRoadHelp;
    return info.land_kind == LandKind::Bridge ? kBridgeHelp : kLandHelp;
}

void draw_land_page() {
    if (info.land_kind == LandKind::Wall) return draw_simple_page(TextGroup::Wall, low_text_row());
    if (info.land_kind == LandKind::Rubble) return draw_ruin_page();
    if (info.land_kind == LandKind::Park) {
        draw_page({TextGroup::Park, kTitle});
        draw_figure_section();
        page_paragraph({TextGroup::Park, kDescription}, description_row());
        return;
    }

    const int kind = static_cast<int>(info.land_kind);
    draw_framed_panel(info.corner.x, info.corner.y, info.width, info.height);
    if (info.figures.empty())
        page_centred(text_get(TextGroup::Land, kFirstLandTitle + kind), kLandTitleRow, Font::Large);
    // A figure whose page runs on below its box has taken the description's place.
    if (!draw_figure_section() || info.land_kind == LandKind::Road) return;
    // Out on the water a figure that speaks, or a warship, says enough.
    const Figure& figure = figures[info.figure()];
    const bool speaks = info.figure() && figure_portrait_id(figure.id()) >= 0 && figure.speech >= 0;
    if (info.land_kind == LandKind::Water && (speaks || figure.type == FIG_TRIREME)) return;
    draw_text_wrapped(text_get(TextGroup::Land, kFirstLandDescription + kind), info.corner.x + kLandDescriptionX,
                      info.corner.y + description_row(), page_width() - kLandDescriptionCut, Font::Body);
}

void draw_ruin_page() {
    constexpr int kNameFromBottom = 173;
    constexpr int kTextFromBottom = 143;
    draw_page({TextGroup::Ruins, kTitle});
    page_text(building_name(info.former_building_type), kDescriptionX, page_height() - kNameFromBottom);
    page_paragraph({TextGroup::Ruins, kDescription}, page_height() - kTextFromBottom);
}

void draw_recreation_page() {
    const int type = info.shown().type;
    const int title = type == BUILD_REC_AREA1 ? 0 : 2 * (type - BUILD_REC_AREA + 1);
    draw_page({TextGroup::Recreation, title});
    page_paragraph({TextGroup::Recreation, title + 1}, kHighTextRow);
}

void draw_commemorative_page() {
    draw_page({TextGroup::Commemorative, kTitle});
    page_paragraph({TextGroup::Commemorative, info.shown().sub_type}, kHighTextRow);
}

void draw_oracle_page() {
    constexpr int kOracleTitleRow = 12;
    constexpr int kTextFromBottom = 143;
    constexpr int kHintFromBottom = 24;
    draw_framed_panel(info.corner.x, info.corner.y, info.width, info.height);
    page_centred(text_get(TextGroup::Oracle, kTitle), kOracleTitleRow, Font::Large);
    page_paragraph({TextGroup::Oracle, kDescription}, page_height() - kTextFromBottom);
    draw_right_click_hint(kHintFromBottom);
}

void draw_roadblock_page() { draw_simple_page(TextGroup::Roadblock, low_text_row()); }
void draw_column_page() { draw_simple_page(TextGroup::Column, kHighTextRow); }
void draw_gatehouse_page() { draw_simple_page(TextGroup::Gatehouse, low_text_row()); }
void draw_avenue_page() { draw_street_page(TextGroup::Avenue); }
void draw_boulevard_page() { draw_street_page(TextGroup::Boulevard); }

}  // namespace orvo
