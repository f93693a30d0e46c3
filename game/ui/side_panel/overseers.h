#pragma once

#include <array>
#include <vector>

#include "game/render/city/overlay.h"
#include "game/shell/base/image_groups.h"
#include "game/ui/construction/build_groups.h"

// Each overseer looks after one side of the city, and the side panel belongs to the selected one.
namespace orvo {

enum OverseerKind : int {
    OVERSEER_HOUSING,
    OVERSEER_FOOD,
    OVERSEER_INDUSTRY,
    OVERSEER_DISTRIBUTION,
    OVERSEER_HYGIENE,
    OVERSEER_ADMINISTRATION,
    OVERSEER_CULTURE,
    OVERSEER_MYTHOLOGY,
    OVERSEER_MILITARY,
    OVERSEER_AESTHETICS,
    OVERSEER_OVERVIEW,
    OVERSEER_COUNT,
};

enum class PanelTab { Report, Minimap };

constexpr int kNoAdvisorPage = 0;

struct OverseerBuildButton {
    int type = 0;  // a building type, or a heading of the build menu
    int icon = 0;
};

struct Overseer {
    ImageGroup button;
    std::array<OverseerBuildButton, kOverseerBuildEntries> build_buttons;
    std::vector<OverlayId> overlays;  // the first is its default
    int advisor_page;
    int help_message;
};

struct SidePanelState {
    OverseerKind overseer_kind = OVERSEER_HOUSING;
    PanelTab panel_tab = PanelTab::Report;
    std::array<OverlayId, OVERSEER_COUNT> kind_overlay{};  // the last one chosen
    bool advisor_open = false;
    int hover_code = 0;  // what the status line names
    bool minimap_hovered = false;
    int top_bar_zone = 0;    // 1 treasury, 2 population, 3 date
    int rotation_third = 0;  // the ViewTurn under the mouse, + 1
    int alert_hovered = 0;   // the kind of the alert button under the mouse, + 1
};
extern SidePanelState side_panel;

const Overseer& overseer_of(int kind);
inline const Overseer& current_overseer() { return overseer_of(side_panel.overseer_kind); }

bool overseer_kind_allowed(int kind);
void select_overseer(int kind);
// Choosing the overlay that is shown switches it off.
void select_overlay(OverlayId overlay);
// Opens the advisor window on a page, or closes it when it is open.
void open_advisor_page(int page);
void toggle_world_map();

}  // namespace orvo
