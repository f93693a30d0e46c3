#include "game/myth/gods/god.h"
#include "game/myth/monsters/monster.h"
#include "game/myth/myth_table.h"
#include "game/scenario/events/event_kinds.h"
#include "game/scenario/events/event_list.h"
#include "game/scenario/scenario_settings.h"
#include "game/shell/base/mouse.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/editor/sanctuary_limit.h"
#include "game/ui/kit/button_text.h"
#include "game/ui/kit/panels.h"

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
};

constexpr int kRowPitch = 24;
constexpr int kFirstRowY = 70;
constexpr int kFirstRoleY = 380;
// Each slot's label stands to the left of its button, in the button's row.
constexpr int kLeftLabelX = 19;
constexpr int kRightLabelX = 231;
constexpr UiButton kSanctuaryLimitButton{500, 270, 560, 295};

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

void toggle_flag() {
    if (gods_are_open()) myth_toggle_flag(widget_param);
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
        all.push_back({{440, at.y, 490, at.y + 21, toggle_flag, position}, flag_text});
    }
    all.push_back({{323, 424, 478, 445, pick_extra_monster}, [](int) {
                       const int monster = myth_role_monster(kExtraMonsterRole);
                       return monster < 0 ? std::string() : text_get(TextGroup::MonsterNames, monster);
                   }});
    all.push_back({{kSanctuaryLimitButton.x1, kSanctuaryLimitButton.y1, kSanctuaryLimitButton.x2,
                    kSanctuaryLimitButton.y2, myth_edit_sanctuary_limit},
                   [](int) { return std::to_string(myth_table.sanctuary_limit); }});
    return all;
}();

constexpr Caption kHeadings[] = {
    {kOpponents, {105, 46}},
    {kFriends, {315, 46}},
    {kMonsters, {327, 356}},
    {kHeroes, {486, 356}},
};

constexpr Caption kLabels[] = {{kExtraMonster, {120, 428}}};

// Each button's frame lights under the mouse; its text is centred from a little inside its corner. The number of
// sanctuaries allowed stands a little lower in its button.
void draw_buttons() {
    constexpr int kTextInset = 4;
    constexpr int kNumberDrop = 6;
    for (const Field& field : fields) {
        const UiButton& button = field.button;
        const Point at{origin_x + button.x1, origin_y + button.y1};
        const bool lit = Rect{at.x, at.y, button.width(), button.height()}.contains(mouse.position());
        draw_button_frame_at(button, lit, origin_x, origin_y);
        const bool is_limit = button.on_click == myth_edit_sanctuary_limit;
        const int x = is_limit ? at.x : at.x + kTextInset;
        draw_text_centered(field.text(button.param), x, at.y + (is_limit ? kNumberDrop : kTextInset), button.width(),
                           Font::Body);
    }
}

void draw_roles() {
    for (int role = 0; role < kHeroRoles; ++role) {
        const int y = origin_y + kFirstRoleY + kRowPitch * role;
        // The extra monster is named in its button; an empty one says so beside the others.
        const int monster = myth_role_monster(role);
        if (role == kExtraMonsterRole && monster < 0) draw_text(editor_text(kNobody), origin_x + 327, y, Font::Body);
        if (monster >= 0 && role != kExtraMonsterRole)
            draw_text_id(TextGroup::MonsterNames, monster, origin_x + 327, y, Font::Label);
        if (const int hero = myth_role_hero(role); hero >= 0)
            draw_text_id(TextGroup::Heroes, hero, origin_x + 486, y, Font::Label);
    }
}

}  // namespace

void draw_text_box_layout() {
    constexpr int kColumns = 40, kRows = 30;
    constexpr Point kTitleAt{10, 10};
    constexpr int kHintRow = 456;
    constexpr int kHintWidth = 608;
    constexpr int kHint = 3;  // in TextGroup::Hints
    constexpr int kLimitCaptionRise = 12;
    const Point origin = dialog_origin();
    draw_framed_panel(origin.x, origin.y, kColumns, kRows);
    draw_text(editor_text(kTitle), origin.x + kTitleAt.x, origin.y + kTitleAt.y, Font::Large);
    draw_text_id_centered(TextGroup::Hints, kHint, origin.x, origin.y + kHintRow, kHintWidth, Font::Body);
    draw_captions(kHeadings, origin, Font::Gold);
    draw_captions(kLabels, origin, Font::Label);
    draw_text_id_centered(TextGroup::Editor, kSanctuaryLimit, origin.x + kSanctuaryLimitButton.x1,
                          origin.y + kSanctuaryLimitButton.y1 - kLimitCaptionRise, kSanctuaryLimitButton.width(),
                          Font::Body);
    for (int position = 0; position < kMythPositions; ++position) {
        const Point at = origin + position_place(position);
        const int label_x = position < kFirstFriendlyPosition ? kLeftLabelX : kRightLabelX;
        draw_text_id(TextGroup::MythPositions, position, origin.x + label_x, at.y, Font::Label);
    }
    draw_buttons();
    draw_roles();
}

void mythology_table_input() {
    if (!left_by_right_click(ScreenId::EditorSettings)) handle_fields(fields);
}

}  // namespace orvo
