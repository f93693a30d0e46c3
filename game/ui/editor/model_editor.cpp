#include "game/ui/editor/model_editor.h"

#include <cctype>

#include "game/myth/monuments/part_model.h"
#include "game/render/monuments/monument_drawing.h"
#include "game/shell/base/hooks/view.h"
#include "game/shell/base/mouse.h"
#include "game/shell/base/screen.h"
#include "game/ui/kit/list_box.h"

namespace orvo {
namespace {

constexpr Point kNumberEntryPosition{100, 100};

std::int32_t entered_duration;

bool is_monument_record(int id) { return buildings[id].in_use() && is_monument_type(buildings[id].type); }

ModelPhase* selected_path(bool allow_empty = false) {
    const auto part = part_model_of_building(model_editor.part);
    return part ? part->phase_record(part->current_phase(), allow_empty) : nullptr;
}

constexpr int kLastBuildingId = kBuildingCount - 1;

// The first monument above the selected one, round the end once; 0 when there is none.
int next_monument(int selected) {
    const bool on_monument = is_monument_record(selected);
    const int start =
        on_monument ? monument_root(selected) + monument_layout_part_count(buildings[selected].type) : selected;
    for (int id = start; id <= kLastBuildingId; ++id) {
        if (is_monument_record(id)) return id;
    }
    for (int id = 1; selected && id < selected; ++id) {
        if (is_monument_record(id)) return id;
    }
    return 0;
}

// The root of the first monument below the selected one, round the end once; 0 when there is none.
int previous_monument(int selected) {
    const bool on_monument = is_monument_record(selected);
    const int below = on_monument ? monument_root(selected) - 1 : selected;
    const bool from_the_top = selected == 0 || below == 0;
    for (int id = from_the_top ? kLastBuildingId : below; id >= 1; --id) {
        if (is_monument_record(id)) return monument_root(id);
    }
    for (int id = kLastBuildingId; !from_the_top && id > selected; --id) {
        if (is_monument_record(id)) return monument_root(id);
    }
    return 0;
}

int neighbouring_part(int from, int direction) {
    const int count = monument_layout_part_count(buildings[from].type);
    if (!is_monument_record(from) || count == 0) return from;
    return monument_root(from) + (buildings[from].sub_type + direction + count) % count;
}

void select_part(int part) {
    model_editor.part = part;
    if (part) center_view_on_tile(buildings[part].tile_index);
}

void model_editor_set_duration() {
    if (ModelPhase* path = selected_path()) path->set_segment_distance(model_editor.step, entered_duration);
}

void ask_for_duration(const ModelPhase& path) {
    if (model_editor.step == kWholePhase) return;
    entered_duration = path.segment_distance(model_editor.step);
    listbox_init();
    listbox.x = kNumberEntryPosition.x;
    listbox.y = kNumberEntryPosition.y;
    listbox.on_done = model_editor_set_duration;
    listbox_open_number_entry(picker_target(entered_duration));
}

void change_phase(const MonumentModel& part, int change) {
    const int phase = part.current_phase() + change;
    if (phase < 0 || phase >= part.phase_count()) return;
    part.set_phase(phase);
    monument_refresh_part(part.building(), false);
}

void navigation_key(char key) {
    switch (key) {
        case ',': return select_part(neighbouring_part(model_editor.part, -1));
        case '.': return select_part(neighbouring_part(model_editor.part, 1));
        case '<': return select_part(previous_monument(model_editor.part));
        case '>': return select_part(next_monument(model_editor.part));
        case 'Q': return open_screen(ScreenId::City);
    }
}

void part_key(char key, const MonumentModel& part) {
    switch (key) {
        case '+': change_phase(part, 1); break;
        case '-': change_phase(part, -1); break;
        case 'L': part.load_phase_file(); break;
        case 'S': part.write_phase_file(); break;
        case 'D':
            if (part.is_solid()) monument_part_on_destroyed(part.building());
            break;
    }
}

void step_key(char key, ModelPhase& path) {
    int& step = model_editor.step;
    const int last_step = path.step_count() - 1;
    switch (key) {
        case 'F': path.cycle_segment_look(step); break;
        case 'R': path.cycle_segment_rotation(step, ModelPhase::kCurrentView); break;
        case 'T': ask_for_duration(path); break;
        case '[': step = step == kWholePhase ? last_step : step - 1; break;
        case ']': step = step < last_step ? step + 1 : kWholePhase; break;
    }
}

}  // namespace

void open_model_editor() { open_screen(ScreenId::ModelEditor); }

void model_editor_key(char character) {
    const char key = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    navigation_key(key);
    if (const auto part = part_model_of_building(model_editor.part)) part_key(key, *part);
    if (ModelPhase* path = selected_path()) step_key(key, *path);
    request_redraw();
}

void model_editor_key(Key key) {
    ModelPhase* path = selected_path(true);
    if (!path) return;
    const int step = model_editor.step;
    if (key == Key::Insert) path->insert_segment_after(step == kWholePhase ? path->step_count() - 1 : step);
    if (key == Key::Delete) path->delete_segment(step);
    request_redraw();
}

void model_editor_mouse() {
    ModelPhase* path = selected_path();
    if (!path) return;
    const Point place = mouse.position() - model_editor.anchor;
    if (mouse.left_released) {
        path->set_segment_start(model_editor.step, place);
    } else if (mouse.right_released) {
        path->set_segment_finish(model_editor.step, place);
    }
}

}  // namespace orvo
