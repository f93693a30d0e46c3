#include "game/myth/gods/god.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/editor/sanctuary_limit.h"

namespace orvo {
namespace {

enum EditorText {
    kNobody = 105,
    kTitle = 162,
    kExtraMonster = 163,
    kOpponents = 173,
    kFriends = 174,
    kMonsters = 175,
    kHeroes = 176,
    kSanctuaryLimit = 291,
    kMayAsk = 366,
    kSetByFirstEpisode = 367,
};

constexpr int kRowPitch = 24;
constexpr int kFirstRowY = 66;
constexpr int kFirstRoleY = 380;

std::int32_t picked;
int picked_position;

// Later missions keep the gods of the first.
bool gods_are_open() { return scenario.episode.start_mode == START_NEW_CITY; }

Point position_place(int position) {
    return {position < kFirstFriendlyPosition ? 105 : 315,
            kFirstRowY + kRowPitch * (position % kFirstFriendlyPosition)};
}

void god_picked() {
    myth_set_position(picked, picked_position);
    for (ScenarioEvent& event : listed_events()) {
        if (event.kind == EVENT_GOD_INVASION) clean_event_choices(event);
    }
}

void pick_god() {
    if (!gods_are_open()) return;
    picked_position = widget_param;
    pick_from(values_below(GOD_COUNT), TextGroup::Gods, picker_target(picked), {480, 140}, god_picked);
}

void pick_extra_monster() {
    if (!gods_are_open()) return;
    std::vector<int> kinds = values_below(monsters.size());
    std::erase_if(kinds, [](int kind) { return !myth_extra_monster_valid(kind); });
    pick_from(kinds, TextGroup::MonsterNames, picker_target(picked), {150, 110},
              [] { myth_set_extra_monster(picked); });
}

std::string name_or_nobody(TextGroup names, int index) {
    return index < 0 ? editor_text(kNobody) : text_get(names, index);
}

std::string flag_text(int position) {
    return myth_position_value(position) < 0 ? "" : text_get(TextGroup::Answers, myth_position_flag(position));
}

std::vector<Field> fields = [] {
    std::vector<Field> all;
    for (int position = 0; position < kMythPositions; ++position) {
        const Point at = position_place(position);
        all.push_back({{at.x, at.y, at.x + 110, at.y + 21, pick_god, position},
                       [](int held) { return name_or_nobody(TextGroup::Gods, myth_position_value(held)); }});
        if (position < kFirstFriendlyPosition || position >= kFirstFriendlyPosition + kActiveFriendlyPositions)
            continue;
        all.push_back({{440, at.y, 490, at.y + 21, [] { myth_toggle_flag(widget_param); }, position}, flag_text});
    }
    all.push_back({{323, 424, 478, 445, pick_extra_monster},
                   [](int) { return name_or_nobody(TextGroup::MonsterNames, myth_role_monster(kExtraMonsterRole)); }});
    all.push_back({{500, 270, 560, 295, myth_edit_sanctuary_limit},
                   [](int) { return std::to_string(myth_table.sanctuary_limit); }});
    return all;
}();

constexpr Caption kHeadings[] = {
    {kOpponents, {105, 48}}, {kFriends, {315, 48}}, {kMayAsk, {440, 48}},
    {kMonsters, {327, 360}}, {kHeroes, {486, 360}}, {kSanctuaryLimit, {456, 250}},
};

constexpr Caption kLabels[] = {
    {kExtraMonster, {170, 428}},
    {kSetByFirstEpisode, {24, 384}, [] { return !gods_are_open(); }},
};

void draw_roles() {
    for (int role = 0; role < kHeroRoles; ++role) {
        const int y = origin_y + kFirstRoleY + kRowPitch * role;
        if (const int monster = myth_role_monster(role); monster >= 0 && role != kExtraMonsterRole)
            draw_text_id(TextGroup::MonsterNames, monster, origin_x + 327, y, Font::Label);
        if (const int hero = myth_role_hero(role); hero >= 0)
            draw_text_id(TextGroup::Heroes, hero, origin_x + 486, y, Font::Label);
    }
}

}  // namespace

void draw_text_box_layout() {
    draw_editor_page({0, 0}, 40, 30, editor_text(kTitle));
    draw_captions(kHeadings, dialog_origin(), Font::Gold);
    draw_captions(kLabels, dialog_origin(), Font::Label);
    for (int position = 0; position < kMythPositions; ++position) {
        const Point at = dialog_origin() + position_place(position);
        draw_text_id(TextGroup::MythPositions, position, at.x - 84, at.y + 4, Font::Label);
    }
    draw_fields(fields);
    draw_roles();
}

void mythology_table_input() {
    if (!left_by_right_click(ScreenId::EditorSettings)) handle_fields(fields);
}

}  // namespace orvo
