// The pages of bare land, and of the buildings that only need describing.

#include "game/figures/figure.h"
#include "game/myth/behaviour/figure_identity.h"
#include "game/ui/info/figure_strip.h"
#include "game/ui/info/info_pages.h"

namespace orvo {
namespace {

constexpr int kTitle = 0;
constexpr int kDescription = 1;
constexpr int kFormerBuilding = 2;  // of TextGroup::Ruins, before the name of what stood there
constexpr int kFirstLandTitle = 10;
constexpr int kFirstLandDescription = 39;
constexpr int kTextRow = 56;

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

void draw_simple_page(TextId title, TextId description) {
    draw_page(title);
    page_paragraph(description, kTextRow);
    draw_right_click_hint();
}

void draw_simple_page(TextGroup group) { draw_simple_page({group, kTitle}, {group, kDescription}); }

void draw_street_page(TextGroup group) {
    draw_page({group, kTitle});
    draw_figure_section();
    if (info.figures.empty()) page_paragraph({group, kDescription}, description_row());
}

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
    if (info.land_kind == LandKind::Wall) return draw_simple_page(TextGroup::Wall);
    if (info.land_kind == LandKind::Rubble) return draw_ruin_page();

    const int kind = static_cast<int>(info.land_kind);
    const bool is_park = info.land_kind == LandKind::Park;
    draw_page(is_park ? TextId{TextGroup::Park, kTitle} : TextId{TextGroup::Land, kFirstLandTitle + kind});
    const bool room_left = draw_figure_section();
    if (!room_left || info.land_kind == LandKind::Road) return;
    // Out on the water a figure that speaks, or a warship, says enough.
    const Figure& figure = figures[info.figure()];
    const bool speaks = info.figure() && figure_portrait_id(figure.id()) >= 0 && figure.speech >= 0;
    if (info.land_kind == LandKind::Water && (speaks || figure.type == FIG_TRIREME)) return;
    page_paragraph(
        is_park ? TextId{TextGroup::Park, kDescription} : TextId{TextGroup::Land, kFirstLandDescription + kind},
        description_row());
}

void draw_ruin_page() {
    draw_page({TextGroup::Ruins, kTitle});
    if (info.former_building_type) {
        page_centred(words({text_get(TextGroup::Ruins, kFormerBuilding), building_name(info.former_building_type)}),
                     kTextRow, Font::Gold);
    }
    page_paragraph({TextGroup::Ruins, kDescription}, kTextRow + 30);
    draw_right_click_hint();
}

void draw_recreation_page() {
    const int type = info.shown().type;
    const int title = type == BUILD_REC_AREA1 ? 0 : 2 * (type - BUILD_REC_AREA + 1);
    draw_simple_page({TextGroup::Recreation, title}, {TextGroup::Recreation, title + 1});
}

void draw_commemorative_page() {
    draw_simple_page({TextGroup::Commemorative, kTitle}, {TextGroup::Commemorative, info.shown().sub_type});
}

void draw_oracle_page() { draw_simple_page(TextGroup::Oracle); }
void draw_roadblock_page() { draw_simple_page(TextGroup::Roadblock); }
void draw_column_page() { draw_simple_page(TextGroup::Column); }
void draw_gatehouse_page() { draw_simple_page(TextGroup::Gatehouse); }
void draw_avenue_page() { draw_street_page(TextGroup::Avenue); }
void draw_boulevard_page() { draw_street_page(TextGroup::Boulevard); }

}  // namespace orvo
