#include <string>

#include "game/myth/monuments/part_model.h"
#include "game/render/draw/shapes.h"
#include "game/render/monuments/monument_drawing.h"
#include "game/shell/base/string_utils.h"
#include "game/shell/text/draw_text.h"
#include "game/ui/city/city_frame.h"
#include "game/ui/side_panel/side_panel.h"

namespace orvo {
namespace {

// In TextGroup::Editor.
enum Label { TITLE = 230, BUILDING, PART, FILE_NAME, PHASE, OF, STEP, LOOK, DISTANCE, ROTATION, NO_STEP };

constexpr int kIndent = 11;
constexpr int kPanelTop = 30;
constexpr int kFirstLineY = 40;
constexpr int kLinePitch = 20;

struct Lines {
    int y = kFirstLineY;

    void add(std::string_view text) {
        draw_text(text, side_panel_x + kIndent, y, Font::Plain, kWhite);
        y += kLinePitch;
    }
};

std::string label(Label which) { return text_get(TextGroup::Editor, which); }
std::string label(Label which, int value) { return label(which) + " " + format_int(value) + " "; }

void add_step(Lines& lines, const ModelPhase& path, int step) {
    if (step == kWholePhase) return lines.add(label(NO_STEP));
    lines.add(label(STEP, step) + label(OF, path.step_count() - 1));
    lines.add(label(LOOK, path.segment_look(step)));
    lines.add(label(DISTANCE, path.segment_distance(step)));
    std::string rotations = label(ROTATION);
    for (int view = 0; view < kViewOrientations; ++view)
        rotations += " " + format_int(path.segment_rotation(step, view));
    lines.add(rotations);
}

}  // namespace

void redraw_model_editor_panel() {
    draw_panel_surround();
    buttons_dirty = true;
    fill_rect(side_panel_x, kPanelTop, screen_width - side_panel_x, screen_height - kPanelTop, kBlack);
    Lines lines;
    lines.add(label(TITLE));
    lines.add(label(BUILDING, model_editor.part));
    const auto part = part_model_of_building(model_editor.part);
    if (!part) return;
    lines.add(label(PART, part->record().sub_type) + label(OF, monument_layout_part_count(part->record().type) - 1));
    lines.add("");
    if (!part->model_file_name().empty()) {
        lines.add(label(FILE_NAME));
        lines.add(part->model_file_name());
    }
    lines.add(label(PHASE, part->current_phase()) + label(OF, part->phase_count() - 1));
    if (const ModelPhase* path = part->current_path()) add_step(lines, *path, model_editor.step);
}

}  // namespace orvo
