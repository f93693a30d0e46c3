#pragma once

#include "game/figures/figure.h"
#include "game/shell/base/image_groups.h"

namespace orvo {

// Which trail a walker leaves on the roads, and follows at forks.
enum ServiceKind : int32_t {
    SERVICE_NONE = -1,
    SERVICE_WATER = 0,
    SERVICE_MAINTENANCE = 1,
    SERVICE_SECURITY = 2,
    SERVICE_CULTURE = 3,
    SERVICE_VANDALISM = 4,
    SERVICE_WANDERING = 5,  // muggers, priests and gods
    SERVICE_TAXES = 6,
    SERVICE_PEDDLING = 7,
    SERVICE_HEALING = 8,
};

constexpr int kNoPortrait = -1;
constexpr int kNoNameGroup = -1;
constexpr int kNameGroupByKind = -2;  // see figure_name_group

struct SpeechFlags {
    bool speaks;     // the info window asks it for a line about its situation
    bool has_moods;  // its situation lines follow seven lines of mood
};

struct FigureImageGroups {
    ImageGroup walking;
    ImageGroup acting;  // fighting or working
    ImageGroup dying;
};

struct FigureTypeInfo {
    const char* name = "";
    void (*action)() = nullptr;
    void (*image_routine)() = nullptr;
    ServiceKind service_kind = SERVICE_NONE;
    int portrait = kNoPortrait;
    SpeechFlags speech_flags{};
    int name_group = kNoNameGroup;  // a text group
    FigureImageGroups image_groups{};
};

const FigureTypeInfo& figure_type_info(int type);

extern int figures_updated;  // by the last update pass
extern std::uint32_t figure_passes;  // update passes so far, for what may be worked out once a pass

// Steps every figure once, in id order, and removes those that are marked. The last step of a tick.
void update_figures();

// Runs the image routines: with `all` (after a load) every figure's, else (after a view rotation) only those that
// compute an image.
void refresh_figure_images(bool all);

void clear_figure_image();
void immigrant_image();

}  // namespace orvo
