#include "game/ui/editor/adventure_editor.h"

#include <algorithm>

#include "game/render/draw/shapes.h"
#include "game/render/draw/sprites.h"
#include "game/scenario/campaign/adventure.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/city/game_menus.h"
#include "game/ui/construction/construction_cursor.h"
#include "game/ui/editor/adventure/mission_slots.h"
#include "game/ui/editor/forms.h"
#include "game/ui/editor/mission_settings.h"
#include "game/ui/kit/panels.h"
#include "game/ui/kit/scroll_bar.h"
#include "game/ui/messages/rich_text.h"

namespace orvo {
namespace {

// Entries of TextGroup::AdventureEditor.
enum AdventureText {
    kParentCity = 1,
    kTextsHeading = 2,
    kWorld = 3,
    kEndsHere = 9,
    kEpisodesHeading = 10,
    kMissionTextsHeading = 11,
    kColoniesHeading = 13,
    kSettings = 14,
    kToNextEpisode = 15,
    kToColony = 16,
    kInsertEpisode = 18,
    kDeleteEpisode = 19,
    kNoSite = 20,
    kNoEntry = 23,
    kCopyFirstColony = 35,
    kParentMap = 41,
    kWorldMap = 42,
    kFirstRole = 44,  // the captions of the three columns of messages
};

constexpr Point kPageSize{800, 600};
constexpr Pixel kSurround = pixel_from_rgb(58, 40, 24);
// The page's frame starts under the menu bar, high enough for its foot to stay on an 800 x 600 screen.
constexpr int kPanelTop = 24;
constexpr int kFirstEpisodeY = 140;
constexpr int kFirstColonyY = 470;
constexpr int kRowPitch = 30;
constexpr int kRowHeight = 25;
constexpr int kFieldWidth = 35;
constexpr int kStepLeft = 40, kStepRight = 130;  // the step of an episode, or the map of a colony
constexpr int kAdventureRow = -1;  // in place of a slot: the adventure's own messages
constexpr PickerPlace kSlotPicker{150, 10};
constexpr PickerPlace kKeypad{300, 100};

enum FieldGroup { GROUP_ADVENTURE = 0, GROUP_COLONY = 1, GROUP_EPISODE = 2 };

Point page_origin() { return {(screen_width - kPageSize.x) / 2, (screen_height - kPageSize.y) / 2}; }

std::string text(int index) { return text_get(TextGroup::AdventureEditor, index); }

// ---- The panel that shows the chosen message ----

struct TextPane {
    Rect area;
    ScrollBar bar{};

    void draw(std::string_view content) {
        constexpr int kMargin = 8, kBarWidth = 40;
        const Point at = page_origin() + Point{area.x, area.y};
        const int text_width = area.width - 2 * kMargin - kBarWidth;
        RichText view;
        layout_rich_text(view, content, 0, 0, text_width, true);
        view.visible_lines = (area.height - 2 * kMargin) / kRichLineHeight;
        const Point bar_at{at.x + area.width - kBarWidth, at.y};
        if (bar.total != view.line_count || Point{bar.x, bar.y} != bar_at)
            scrollbar_init(bar, bar_at.x, bar_at.y, area.height, view.line_count, view.visible_lines);
        view.first_line = bar.first;
        draw_inset_panel(at.x, at.y, area.width / kPanelTile, area.height / kPanelTile);
        const bool scrolls = bar.total > bar.visible;
        layout_rich_text(view, content, at.x + kMargin, at.y + kMargin, text_width + (scrolls ? 0 : kBarWidth), false);
        if (scrolls) scrollbar_draw(bar);
    }
};

TextPane body_pane{{560, 165, 224, 272}};
TextPane caption_pane{{600, 445, 176, 128}};

bool caption_shown() { return adventure.editor.shown_group == GROUP_COLONY; }

void draw_editor_text_panel() {
    const int entry = adventure.editor.shown_message;
    const Point at = page_origin();
    const std::string_view title = message_text_title(entry);
    if (title.size() >= 2) draw_fitted_text(title, {at.x + 568, at.y + 87, 224, 22}, Font::Gold);
    body_pane.draw(message_text_body(entry));
    if (caption_shown()) caption_pane.draw(message_text_caption(entry));
}

// ---- The fields ----

std::int32_t& message_of(int slot, int column) {
    EpisodeRecord& record = adventure.records[slot];
    std::int32_t* const of_adventure[] = {&adventure.first_message, &adventure.list_message, &adventure.ending_message};
    std::int32_t* const of_mission[] = {&record.second_message, &record.title_message, &record.victory_message,
                                        &record.colony_message};
    return slot == kAdventureRow ? *of_adventure[column] : *of_mission[column];
}

// A field's one parameter holds its slot and its column.
constexpr int kColumns = 4;
constexpr int field_key(int slot, int column) { return (slot + 1) * kColumns + column; }
constexpr int slot_of(int key) { return key / kColumns - 1; }
std::int32_t& message_of(int key) { return message_of(slot_of(key), key % kColumns); }

// The first click on a field shows its message, and the second changes it. The first column has a memory of its own.
void select_editor_field() {
    const int key = widget_param;
    const int slot = slot_of(key);
    const int group = slot == kAdventureRow ? GROUP_ADVENTURE : slot < kEpisodeSlots ? GROUP_EPISODE : GROUP_COLONY;
    const bool first_column = key % kColumns == 0;
    AdventureEditorState& state = adventure.editor;
    body_pane.bar = caption_pane.bar = {};
    const bool again = first_column ? state.picked_group == group && state.picked_button == key
                                    : state.shown_group == group && state.shown_button == key;
    if (first_column) state.picked_group = group, state.picked_button = key;
    if (!first_column || group == GROUP_ADVENTURE) state.shown_group = group, state.shown_button = key;
    if (!again) {
        // The panel shows one entry, chosen through the second or the third column; the fourth changes nothing there.
        constexpr int kCaptionColumn = 3;
        if (first_column)
            state.picked_message = message_of(key);
        else if (key % kColumns != kCaptionColumn)
            state.shown_message = message_of(key);
        return;
    }
    adventure.modified = true;
    enter_number(picker_target(message_of(key)), kKeypad);
    listbox.ignore_sign = true;
}

std::string message_number(int key) { return message_of(key) < 0 ? text(kNoEntry) : std::to_string(message_of(key)); }

void open_slot_picker(const std::vector<int>& picks, Handler on_done) {
    adventure.picker_index = widget_param;
    pick_from(picks, TextGroup::AdventureEditor, picker_target(adventure.picker_value), kSlotPicker, on_done);
    listbox.text_remap = [](TextId label) {
        constexpr int kEpisodeTexts[] = {kEndsHere, kInsertEpisode, kDeleteEpisode};
        const int pick = label.index;
        return TextId{label.group, pick >= PICK_FIRST_COLONY ? kCopyFirstColony + pick - PICK_FIRST_COLONY
                                                             : kEpisodeTexts[pick - PICK_END_HERE]};
    };
}

void open_episode_picker() {
    std::vector<int> picks{PICK_END_HERE};
    if (adventure.episode_count < kEpisodeSlots) picks.push_back(PICK_INSERT_EPISODE);
    if (adventure.episode_count > 1) picks.push_back(PICK_DELETE_EPISODE);
    open_slot_picker(picks, [] { apply_episode_pick(adventure.picker_index, adventure.picker_value); });
}

void open_colony_picker() {
    std::vector<int> picks;
    for (int pick = PICK_FIRST_COLONY; pick <= PICK_CLEAR_COLONY; ++pick) {
        if (pick != PICK_FIRST_COLONY + widget_param) picks.push_back(pick);
    }
    open_slot_picker(picks, [] { apply_colony_pick(adventure.picker_index, adventure.picker_value); });
}

void open_mission_settings() {
    adventure.editor.slot = widget_param;
    adventure.editor.is_colony = widget_param2;
    adventure.modified = true;
    open_mission_slot();
    cancel_construction();
    get_editor_settings_screen().open();
}

std::string step_text(int episode) {
    const EndStep step = adventure.records[episode].end_step;
    return text(step == END_CAMPAIGN ? kEndsHere : step == END_FOUND_COLONY ? kToColony : kToNextEpisode);
}

std::string site_text(int colony) {
    const int name = adventure.colony_site_names[colony];
    return name < 0 ? text(kNoSite) : text_peek(TextGroup::CityNames, name);
}

std::string settings_text(int) { return text(kSettings); }

void add_message_fields(std::vector<Field>& fields, int slot, int columns, int y) {
    for (int column = 0; column < columns; ++column) {
        const int x = 405 + 50 * column;
        fields.push_back(
            {{x, y, x + kFieldWidth, y + kRowHeight, select_editor_field, field_key(slot, column)}, message_number});
    }
}

constexpr std::size_t kEpisodeFields = 5;

// The episodes come last, so that those not in use can be left off.
std::vector<Field> make_fields() {
    std::vector<Field> fields{
        {{105, 65, 299, 95, [] { edit_adventure_map(0); }, kParentMap}, text},
        {{593, 65, 730, 95, edit_adventure_world, kWorldMap}, text},
    };
    add_message_fields(fields, kAdventureRow, 3, 85);
    const Handler edit_colony_map = [] { edit_adventure_map(kEpisodeSlots + widget_param); };
    for (int colony = 0; colony < kColonySlots; ++colony) {
        const int y = kFirstColonyY + kRowPitch * colony;
        fields.push_back({{kStepLeft, y, kStepRight, y + kRowHeight, edit_colony_map, colony}, site_text});
        fields.push_back(
            {{283, y, 373, y + kRowHeight, open_mission_settings, colony, 1, open_colony_picker, RightClick::OnRelease},
             settings_text});
        add_message_fields(fields, kEpisodeSlots + colony, kColumns, y);
    }
    const Handler cycle_step = [] { cycle_episode_step(widget_param); };
    for (int episode = 0; episode < kEpisodeSlots; ++episode) {
        const int y = kFirstEpisodeY + kRowPitch * episode;
        fields.push_back({{kStepLeft, y, kStepRight, y + kRowHeight, cycle_step, episode, 0, open_episode_picker,
                           RightClick::OnRelease},
                          step_text});
        fields.push_back({{283, y, 373, y + kRowHeight, open_mission_settings, episode}, settings_text});
        add_message_fields(fields, episode, 3, y);
    }
    return fields;
}

std::span<Field> live_fields() {
    static std::vector<Field> fields = make_fields();
    const int unused = kEpisodeSlots - std::clamp(adventure.episode_count, 0, kEpisodeSlots);
    return std::span(fields).first(fields.size() - unused * kEpisodeFields);
}

struct Heading {
    int text;
    Point at;
    Font font = Font::Gold;
};

constexpr Heading kHeadings[] = {
    {kParentCity, {105, 46}},
    {kTextsHeading, {405, 46}},
    {kWorld, {593, 46}},
    {kFirstRole, {409, 70}, Font::Plain},
    {kFirstRole + 1, {459, 70}, Font::Plain},
    {kFirstRole + 2, {509, 70}, Font::Plain},
    {kEpisodesHeading, {40, 120}},
    {kMissionTextsHeading, {405, 120}},
    {kColoniesHeading, {40, 450}},
};

void draw_row_numbers(int count, int first_y) {
    const Point at = page_origin();
    for (int row = 0; row < count; ++row) {
        draw_fitted_text(std::to_string(row + 1), {at.x + 14, at.y + first_y + kRowPitch * row, 26, kRowHeight});
    }
}

class AdventureEditorWindow final : public ScreenWindow {
public:
    void open() override { open_screen(ScreenId::AdventureWindow); }

    void handle_input() override {
        if (handle_menu_bar(menu_bar_of(ScreenId::AdventureWindow))) return;
        if (handle_fields(live_fields(), page_origin())) return;
        scrollbar_handle_input(body_pane.bar);
        if (caption_shown()) scrollbar_handle_input(caption_pane.bar);
    }

    void redraw() override {
        if (adventure.picture < 0 || adventure.picture >= kAdventurePictures) adventure.picture = 0;
        if (adventure.state > ADVENTURE_TUTORIAL + 1) adventure.state = ADVENTURE_PLAYERS;
        const Point at = page_origin();
        fill_rect(0, 0, screen_width, screen_height, kSurround);
        draw_framed_panel(at.x, at.y + kPanelTop, 50, 36);
        for (const Heading& heading : kHeadings) {
            draw_text(text(heading.text), at.x + heading.at.x, at.y + heading.at.y, heading.font);
        }
        draw_row_numbers(adventure.episode_count, kFirstEpisodeY);
        draw_row_numbers(kColonySlots, kFirstColonyY);
        draw_fields(live_fields(), at);
        draw_editor_text_panel();
        // The city's bar ends at its side panel, which is not here.
        for (const int x : {screen_width / 2, 0}) draw_image(ImageGroup::TopBar, 0, x, 0);
        draw_top_bar(true);
    }

    void draw() override {}
};

}  // namespace

ScreenWindow& get_adventure_editor_window() {
    static AdventureEditorWindow window;
    return window;
}

}  // namespace orvo
