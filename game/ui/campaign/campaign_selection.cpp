#include <array>

#include "game/render/draw/sprites.h"
#include "game/scenario/campaign/adventure_file.h"
#include "game/scenario/campaign/mission.h"
#include "game/scenario/campaign/progress.h"
#include "game/scenario/phrases/text_tokens.h"
#include "game/shell/base/files.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/campaign/campaign_screens.h"
#include "game/ui/campaign/mission_flow.h"
#include "game/ui/front_end/continue_menu.h"
#include "game/ui/front_end/mission_list.h"
#include "game/ui/front_end/page.h"
#include "game/ui/kit/panels.h"

namespace orvo {
namespace {

// Each campaign has its description and then a text for each status.
constexpr int kTextsPerCampaign = 4;
enum CampaignStatus { STATUS_COMPLETED = 1, STATUS_CURRENT = 2, STATUS_LATER = 3 };
enum Text { TEXT_HINT = 20, TEXT_ADVENTURE_HINT = 21, TEXT_MISSIONS_TAB = 22, TEXT_ADVENTURE_TAB = 23 };
constexpr TextId kTitle{TextGroup::GameChoice, 7};
constexpr TextId kAdventureTitle{TextGroup::GameChoice, 8};
constexpr TextId kGoBackHint{TextGroup::Editor, 217};
constexpr TextId kIntroduction{TextGroup::FileNames, 5};

bool adventure_tab = false;

void select_campaign() { selected_campaign = widget_param; }

void show_campaign_list_tab() {
    if (current_screen == ScreenId::CampaignSelection) open_campaign_mission_list();
}

UiButton tabs[] = {
    {32, 208, 197, 233, show_campaign_list_tab, TEXT_MISSIONS_TAB},
    {211, 208, 288, 233, show_adventure_tab, TEXT_ADVENTURE_TAB},
};
UiTextButton start_button[] = {answer_button(600, 440, kAcceptImage, start_selected_campaign)};

auto campaign_buttons = [] {
    std::array<UiButton, kCampaignCount> buttons;
    for (int i = 0; i < kCampaignCount; ++i) buttons[i] = {32, 246 + 40 * i, 288, 271 + 40 * i, select_campaign, i};
    return buttons;
}();

CampaignStatus status_of(int campaign) {
    if (adventure_tab) return campaign_completed(campaign_progress, campaign) ? STATUS_CURRENT : STATUS_LATER;
    if (campaign == completed_campaign_count) return STATUS_CURRENT;
    return campaign < completed_campaign_count ? STATUS_COMPLETED : STATUS_LATER;
}

void draw_selected_campaign(int x, int y) {
    const int text = kTextsPerCampaign * selected_campaign;
    draw_image(ImageGroup::CampaignPictures, selected_campaign, x + 78, y + (adventure_tab ? 56 : 60));
    draw_text_id_wrapped(TextGroup::Campaigns, text, x + 339, y + 60, 283, Font::Gold);
    draw_text_id_wrapped(TextGroup::Campaigns, text + status_of(selected_campaign), x + 347, y + 116, 269, Font::Body);
}

void draw_adventure_hints(int x, int y) {
    draw_text_id_centered(TextGroup::Campaigns, TEXT_ADVENTURE_HINT, x + 335, y + 380, 290, Font::Body);
    draw_text_centered(text_get(kGoBackHint), x + 32, y + 446, 256, Font::Body);
}

}  // namespace

void show_adventure_tab() {
    if (current_screen == ScreenId::CampaignSelection) return;
    if (!file_exists_with_disc_fallback(get_adventure_package_path())) set_current_adventure(text_get(kIntroduction));
    load_adventure_settings(current_adventure_name());
    adventure_tab = true;
    open_screen(ScreenId::CampaignSelection);
}

bool is_adventure_tab_shown() { return adventure_tab; }

void leave_adventure_tab() { adventure_tab = false; }

void draw_campaign_page() { draw_framed_panel(origin_x - kPanelTile, origin_y - kPanelTile / 2, 42, 31); }

void draw_campaign_tabs(CampaignTab shown) {
    int index = 0;
    for (const UiButton& tab : tabs) {
        const bool lit = index == static_cast<int>(shown) || hovered_button_b == index + 1;
        draw_framed_button(tab, text_get(TextGroup::Campaigns, tab.param), lit, dialog_origin());
        ++index;
    }
}

bool campaign_tabs_input() {
    hovered_button_b = button_index_at_mouse(origin_x, origin_y, tabs);
    return dispatch_button_click(origin_x, origin_y, tabs) != 0;
}

void redraw_campaign_selection() {
    draw_frontend_background(adventure_tab ? FrontendPicture::History : FrontendPicture::Campaign);
}

void draw_campaign_selection() {
    const auto [x, y] = dialog_origin();
    draw_campaign_page();
    const std::string title = substitute_text_tokens(text_get(adventure_tab ? kAdventureTitle : kTitle));
    draw_text_centered(title, x + 20, y + 17, 600, Font::Large);
    if (is_campaign_index(selected_campaign)) draw_selected_campaign(x, y);
    for (const UiButton& button : campaign_buttons) {
        const bool lit = button.param == selected_campaign || hovered_button == button.param + 1;
        draw_bar_button(button, text_get(TextGroup::CampaignNames, button.param), lit, {x, y});
    }
    if (adventure_tab) {
        draw_campaign_tabs(CampaignTab::Adventure);
        draw_adventure_hints(x, y);
    } else {
        draw_text_id_right(TextGroup::Campaigns, TEXT_HINT, x + 335, y + 446, 249, Font::Body);
    }
    draw_answer_buttons({x, y}, start_button);
}

void campaign_selection_input() {
    if (answer_buttons_input(dialog_origin(), start_button) || (adventure_tab && campaign_tabs_input())) return;
    if (handle_buttons(origin_x, origin_y, campaign_buttons)) return;
    if (mouse.right_released && (adventure_tab || completed_campaign_count == 0)) open_continue_menu();
}

}  // namespace orvo
