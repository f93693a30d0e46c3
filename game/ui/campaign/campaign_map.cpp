#include <algorithm>

#include "game/render/draw/sprites.h"
#include "game/scenario/campaign/adventure_package.h"
#include "game/scenario/campaign/mission.h"
#include "game/shell/base/hooks/panels.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/settings.h"
#include "game/shell/base/sprite_groups.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/campaign_screens.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/front_end/page.h"
#include "game/ui/world/world_screens.h"
#include "game/ui/world/world_view.h"

namespace orvo {
namespace {

enum Text { TEXT_PICK_SITE = 37, TEXT_CONFIRM_SITE = 38 };
constexpr int kWidestName = 149;
constexpr int kTextWidth = 156;
constexpr int kCaptionWidth = 160;
// The stone strip over the map: the city's top bar, its left end cut off on the small screen.
constexpr int kSmallScreenWidth = 800;
constexpr int kSmallScreenBarX = -224;
// The OK button stands this far left of the screen's right edge.
constexpr int kConfirmRightInset = 35;
constexpr int kConfirmY = 370;

UiTextButton confirm_button[] = {ok_button(0, 0, confirm_colony_site)};

Point confirm_button_origin() { return {screen_width - kConfirmRightInset, kConfirmY}; }

// Null unless the site, counted from 1, still waits for its colony.
const WorldCity* open_site(int site) {
    const WorldCity* place = site <= kColonySlots ? get_world_city(nth_colony(site)) : nullptr;
    return place && !place->shown ? place : nullptr;
}

// The markers of the sites step through their pictures, one a frame.
constexpr int kMarkerFrames = 12;
int marker_frame = 0;

ImageGroup marker_of(int site) {
    return site == chosen_colony_site ? ImageGroup::WorldColony : ImageGroup::WorldColonySite;
}

Rect centred_on_slot(const WorldMapSlot& slot, int image) {
    const ImageSize size = sprite_image_size(image);
    const Point corner = world_to_screen({slot.x - size.width / 2, slot.y - size.height / 2});
    return {corner.x, corner.y, size.width, size.height};
}

// A site is clicked on the picture of its slot.
Rect area_of(int site) {
    const WorldMapSlot& slot = world_slots[open_site(site)->slot];
    return centred_on_slot(slot, world_slot_image(slot));
}

void draw_site(int site, const WorldCity& place) {
    const WorldMapSlot& slot = world_slots[place.slot];
    const Rect area = area_of(site);
    draw_sprite(world_slot_image(slot), area.x, area.y);
    const ImageGroup marker = marker_of(site);
    const int image = first_image(marker) + marker_frame % std::max(sprite_group_frame_count(marker), 1);
    const Rect mark = centred_on_slot(slot, image);
    draw_sprite(image, mark.x, mark.y);
    draw_world_city_name(slot, place, area);
}

void draw_sites() {
    const Rect view = world_picture_area();
    const ScopedClip clip({view.x, view.y, view.x + view.width, view.y + view.height});
    for (int site = 1; site <= count_colonies(); ++site) {
        if (const WorldCity* place = open_site(site)) draw_site(site, *place);
    }
}

void draw_site_panel() {
    const auto [x, y] = get_worldmap_panel_origin();
    draw_image(ImageGroup::WorldSidePanel, 0, x, y);
    const WorldCity* place = open_site(chosen_colony_site);
    draw_text_id_wrapped(TextGroup::MissionEnd, place ? TEXT_CONFIRM_SITE : TEXT_PICK_SITE, x + 18, y + 378, kTextWidth,
                         Font::Gold);
    if (!place) return;
    const bool too_wide = text_id_width(TextGroup::CityNames, place->name, Font::Large) > kWidestName;
    draw_text_id_centered(too_wide ? TextGroup::CityShortNames : TextGroup::CityNames, place->name, x + 16, y + 65, 151,
                          Font::Large);
    const EpisodeRecord& mission = get_mission_city_record(kEpisodeSlots + chosen_colony_site - 1).episode;
    draw_text_wrapped(message_text_caption(mission.title_message), x + 20, y + 185, kCaptionWidth, Font::Body);
    draw_answer_buttons(confirm_button_origin(), confirm_button);
}

void pick_colony_site() {
    for (int site = 1; site <= count_colonies(); ++site) {
        if (open_site(site) && mouse_on_widget(area_of(site)) && mouse.left_pressed) chosen_colony_site = site;
    }
}

}  // namespace

// The map opens on the middle of the open sites: where the world map was left, they may all lie beyond the picture's
// edge, under the side panel on the small screen.
bool open_campaign_map() {
    Point sum;
    int sites = 0;
    for (int site = 1; site <= count_colonies(); ++site) {
        const WorldCity* place = open_site(site);
        if (!place) continue;
        sum = sum + Point{world_slots[place->slot].x, world_slots[place->slot].y};
        ++sites;
    }
    if (sites == 0) return false;
    chosen_colony_site = 0;
    open_screen(ScreenId::CampaignMap);
    world_map.scroll_x = sum.x / sites - world_picture_area().width / 2;
    world_map.scroll_y = sum.y / sites - world_picture_area().height / 2;
    return true;
}

void mark_campaign_map_dirty() { request_redraw(); }

void redraw_campaign_map() {
    draw_image(ImageGroup::TopBar, 0, screen_width == kSmallScreenWidth ? kSmallScreenBarX : 0, 0);
    if (settings.campaign_episode == kNoCampaignEpisode) return;
    for (UiTextButton& button : confirm_button) {
        button.pressed = 0;
        button.hover = 0;
        button.state = ButtonState::Enabled;
    }
    reload_adventure_package_settings();
}

void draw_campaign_map() {
    draw_world_map();
    draw_sites();
    draw_site_panel();
    marker_frame = (marker_frame + 1) % kMarkerFrames;
}

void campaign_map_input() {
    scroll_world_map();
    if (open_site(chosen_colony_site) && answer_buttons_input(confirm_button_origin(), confirm_button)) return;
    if (world_picture_area().contains(mouse.position())) pick_colony_site();
}

}  // namespace orvo
