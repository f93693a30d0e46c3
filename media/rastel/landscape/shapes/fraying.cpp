#include "media/rastel/landscape/shapes/fraying.h"

#include <span>

using namespace qv;

namespace {

constexpr int kMostSweeps = 10;
constexpr int kNoMaterial = -1;

// The borders that face one way, and the columns or rows that are searched for them.
struct Pass {
    Point outward;
    int first_line;
    int lines_left_out;  // at the map's far side
};

struct FrayPlan {
    Pass passes[4];
    int shortest_run;
    bool ends_runs_at_map_edge;  // otherwise a run that gets there stays straight
};

constexpr FrayPlan kIslandPlan{{{kLeft, 1, 1}, {kRight, 0, 2}, {kUp, 1, 1}, {kDown, 0, 1}}, 3, true};
constexpr FrayPlan kShorelinePlan{{{kLeft, 1, 1}, {kRight, 1, 1}, {kUp, 1, 1}, {kDown, 0, 1}}, 3, true};
constexpr FrayPlan kMaterialPlan{{{kLeft, 1, 2}, {kRight, 0, 2}, {kUp, 1, 2}, {kDown, 0, 2}}, 2, false};

// Consecutive cells of a border.
struct Run {
    Point start;
    int length;
    Point outward;
};

// Says whether it found a run.
template <class OnBorder, class Fray>
bool sweep(MapSize size, const FrayPlan& plan, const Pass& pass, OnBorder on_border, Fray fray) {
    const Point along = across(pass.outward), next_line = across(along);
    const int lines = (along == kDown ? size.width : size.height) - pass.lines_left_out;
    const int positions = (along == kDown ? size.height : size.width) - 2;
    bool found = false;
    for (int line = pass.first_line; line < lines; ++line) {
        int length = 0;
        for (int position = 0; position < positions + plan.ends_runs_at_map_edge; ++position) {
            const Point cell = line * next_line + position * along;
            if (position < positions && on_border(cell, pass.outward)) {
                ++length;
                continue;
            }
            if (length >= plan.shortest_run) {
                fray(Run{cell - length * along, length, pass.outward});
                found = true;
            }
            length = 0;
        }
    }
    return found;
}

// Calls `fray(run)` for the runs of cells that are `on_border(cell, outward)`, until none is left.
template <class OnBorder, class Fray>
void fray_borders(MapSize size, const FrayPlan& plan, OnBorder on_border, Fray fray) {
    for (const Pass& pass : plan.passes) {
        int sweeps = 0;
        while (sweeps < kMostSweeps && sweep(size, plan, pass, on_border, fray)) ++sweeps;
    }
}

enum class Overshoot { No, Yes };

// Calls `put(cell)` for notches of two or three cells, every two or three positions along a run.
template <class Put>
void cut_notches(const Run& run, Point deeper, Overshoot overshoot, ShiftRegisterRandom& random, Put put) {
    enum Notch { kDeepAndWide, kDeep, kWide, kNotches };
    const Point along = across(run.outward);
    for (int position = 0; position < run.length; ++position) {
        position += random.between(1, 2);
        if (position >= run.length && overshoot == Overshoot::No) return;
        const Point cell = run.start + position * along;
        put(cell);
        const int notch = random.below(kNotches);
        if (notch != kWide) put(cell + deeper);
        if (notch != kDeep) put(cell - along);
    }
}

auto edge_of(const Mask& mask) {
    return [&](Point cell, Point outward) { return mask[cell] && !mask[cell + outward]; };
}

// The last material that claims a number has it.
int material_of(int number, std::span<Material* const> materials) {
    for (int index = static_cast<int>(materials.size()) - 1; index >= 0 && number != 0; --index) {
        if (range_of(*materials[index]).holds(number)) return index;
    }
    return kNoMaterial;
}

// The material beyond the border, when a border between two materials runs straight through a block of 2 x 2 cells.
int classify_material_block(const TextureMap& numbers, Point cell, Point outward,
                            std::span<Material* const> materials) {
    const auto material_at = [&](Point point) { return material_of(numbers[point], materials); };
    const int own = material_at(cell), other = material_at(cell + outward);
    if (own == kNoMaterial || own == other) return kNoMaterial;
    const Point next = cell + across(outward);
    return material_at(next) == own && material_at(next + outward) == other ? other : kNoMaterial;
}

}  // namespace

void qv::fray_island(const Mask& land, ShiftRegisterRandom& random) {
    fray_borders(land, kIslandPlan, edge_of(land), [&](const Run& run) {
        cut_notches(run, -1 * run.outward, Overshoot::Yes, random, [&](Point cell) {
            if (land.contains(cell)) land[cell] = 0;
        });
    });
}

void qv::fray_shoreline(Landscape& landscape, std::uint32_t seed, const Mask& water, int height,
                        TextureRange textures) {
    ShiftRegisterRandom random(seed);
    fray_borders(water, kShorelinePlan, edge_of(water), [&](const Run& run) {
        const Run outside{run.start + run.outward, run.length, run.outward};
        cut_notches(outside, run.outward, Overshoot::No, random, [&](Point quad) {
            if (!contains(water.quads(), quad)) return;
            heights_of(landscape).set_quad(quad, height);
            water[quad] = 1;
            // Without textures of its own, a bump takes the number below the range.
            textures_of(landscape)[quad] =
                textures.count >= 1 ? textures.any(random) : static_cast<std::int16_t>(textures.first_entry);
        });
    });
}

int LS_randomizeLandscape(Landscape* landscape, uint32_t seed, Material* const* materials, int materialCount) {
    if (any_bad(landscape, materials) || materialCount < 1) return QV_IllegalParameter;
    const std::span list(materials, materialCount);
    if (std::any_of(list.begin(), list.end(), is_bad_write_ptr)) return QV_IllegalParameter;

    ShiftRegisterRandom random(seed);
    const TextureMap numbers = textures_of(*landscape);
    const auto on_border = [&](Point cell, Point outward) {
        return classify_material_block(numbers, cell, outward, list) != kNoMaterial;
    };
    fray_borders(numbers, kMaterialPlan, on_border, [&](Run run) {
        const TextureRange planted = range_of(*list[classify_material_block(numbers, run.start, run.outward, list)]);
        ++run.length;  // each block reaches one cell further
        cut_notches(run, -1 * run.outward, Overshoot::Yes, random, [&](Point cell) {
            const std::int16_t number = planted.any(random);
            if (numbers.at_or_zero(cell) != 0) numbers[cell] = number == 0 ? 1 : number;
        });
    });
    return QV_OK;
}
