#include "media/rastel/landscape/generators/river_course.h"
#include "media/rastel/landscape/shapes/fraying.h"

using namespace qv;

namespace {

constexpr Point kFlowDirections[] = {kDown, kUp, kRight, kLeft};

// A neighbouring quad, and its two corners that lie away from the river.
struct BankSide {
    Point side;
    Point far_corners[2];
};

constexpr BankSide kBankSides[] = {
    {kDown, {{0, 2}, {1, 2}}},
    {kUp, {{0, -1}, {1, -1}}},
    {kRight, {{2, 0}, {2, 1}}},
    {kLeft, {{-1, 0}, {-1, 1}}},
};

struct RiverProfile {
    int water_level, bed_height, bank_height, rings, min_alpha, max_alpha;

    bool is_usable() const {
        return is_byte(water_level) && is_byte(bed_height) && is_byte(bank_height) && bank_height >= bed_height &&
               rings >= 1 && min_alpha <= max_alpha;
    }
};

// Cuts the bed along a path, grows the banks around it ring by ring, and fits the result into the land that was there.
class RiverDigger {
public:
    RiverDigger(Landscape& land, Material& material, const Mask& water, const RiverProfile& profile,
                ShiftRegisterRandom& random)
        : land_(land), material_(material), water_(water), profile_(profile), random_(random) {}

    bool has_memory() const { return reached_ && newest_ring_ && within_banks_ && old_heights_ && old_numbers_; }

    int dig_bed(const Path& path, const Mask& beds) {
        if (const int status = append_water_ring(land_, material_, texture_count_, profile_.max_alpha, bed_textures_))
            return status;
        shore_textures_ = bed_textures_;
        for (int i = 0; i < path.count(); ++i) {
            const Point quad = path[i];
            if (water_[quad] && heights_[quad] <= profile_.bed_height) continue;
            numbers_[quad] = bed_textures_.any(random_);
            reached_[quad] = beds[quad] = 1;
            for (const Point corner : kQuadCorners) lower(quad + corner, profile_.bed_height);
        }
        return QV_OK;
    }

    int grow_banks() {
        const int step = std::max((profile_.bank_height - profile_.bed_height) / profile_.rings, 1);
        const int alpha_step = (profile_.max_alpha - profile_.min_alpha) / profile_.rings;
        int alpha = profile_.max_alpha;
        for (int ring = 1; ring <= profile_.rings; ++ring) {
            alpha = alpha > alpha_step ? alpha - alpha_step : profile_.min_alpha;
            TextureRange textures;
            if (const int status = append_water_ring(land_, material_, texture_count_, alpha, textures)) return status;
            grow_ring(profile_.bed_height + ring * step, textures);
        }
        return QV_OK;
    }

    // `river` comes cleared.
    void finish(const Mask& river, std::uint32_t seed) {
        for (const Point point : by_rows(river.all())) {
            if (within_banks_[point] && !was_under_water(point)) river[point] = water_[point] = 1;
        }
        fray_shoreline(land_, seed, river, profile_.bank_height, shore_textures_);
        for (const Point quad : by_columns(river.inner_quads())) {
            if (river[quad]) settle_frayed_quad(quad, river);
        }
        for (const Point quad : by_columns(river.interior())) {
            if (water_[quad] == 1 || (within_banks_[quad] && was_under_water(quad))) keep_deeper_water(quad);
        }
        sink_sea(land_, old_numbers_, river.interior());
    }

private:
    bool was_under_water(Point point) const { return old_heights_[point] < profile_.water_level; }
    void lower(Point point, int height) {
        heights_[point] = static_cast<std::uint8_t>(std::min<int>(heights_[point], height));
    }

    void grow_ring(int level, TextureRange textures) {
        newest_ring_.clear();
        for (const Point quad : by_columns(reached_.interior())) {
            if (!reached_[quad] || newest_ring_[quad]) continue;
            for (const BankSide& bank : kBankSides) grow_bank(quad, bank, level, textures);
        }
        if (level <= profile_.bank_height) within_banks_.copy_from(reached_);
    }

    // A ring above the bank's height paints nothing, and only cuts down what is higher still.
    void grow_bank(Point from, const BankSide& bank, int level, TextureRange textures) {
        const Point quad = from + bank.side;
        if (reached_[quad] || numbers_[quad] == 0) return;
        reached_[quad] = newest_ring_[quad] = 1;
        if (water_[quad] && heights_[quad] <= level) return;
        const std::int16_t number = textures.any(random_);
        const bool is_wet = level <= profile_.bank_height;
        if (is_wet) {
            numbers_[quad] = number;
            shore_textures_ = textures;
        }
        for (const Point offset : bank.far_corners) {
            const Point corner = from + offset;
            if (heights_.contains(corner) && (heights_[corner] > level || (is_wet && !water_[quad])))
                heights_[corner] = static_cast<std::uint8_t>(level);
        }
    }

    // What fraying added away from the water becomes bank, or bed where it meets the sea.
    void settle_frayed_quad(Point quad, const Mask& river) {
        if (std::any_of(kQuadCorners.begin(), kQuadCorners.end(), [&](Point corner) { return water_[quad + corner]; }))
            return;
        if (any_side(quad, [&](Point beside) { return !river[beside]; })) heights_.set_quad(quad, profile_.bank_height);
        if (any_side(quad, [&](Point beside) { return numbers_[beside] == 0; })) {
            heights_.set_quad(quad, profile_.bed_height);
            numbers_[quad] = bed_textures_.any(random_);
        }
    }

    // A river never raises the ground under water, nor replaces a texture of a higher alpha.
    void keep_deeper_water(Point quad) {
        for (const Point corner : kQuadCorners) lower(quad + corner, old_heights_[quad + corner]);
        const int now = numbers_[quad], before = old_numbers_[quad];
        if (has_entry_for(land_, now) && has_entry_for(land_, before) &&
            land_.textureAlpha[now - 1] < land_.textureAlpha[before - 1])
            numbers_[quad] = static_cast<std::int16_t>(before);
    }

    Landscape& land_;
    Material& material_;
    const Mask& water_;
    const RiverProfile& profile_;
    ShiftRegisterRandom& random_;
    const int texture_count_ = material_.textureCount;
    const HeightMap heights_ = heights_of(land_);
    const TextureMap numbers_ = textures_of(land_);
    const WorkHeights old_heights_ = WorkHeights::copy_of(heights_);
    const WorkMask old_numbers_ = WorkMask::copy_of(numbers_);
    const WorkMask reached_{size_of(land_)}, newest_ring_{size_of(land_)}, within_banks_{size_of(land_)};
    TextureRange bed_textures_, shore_textures_;
};

}  // namespace

int LS_createRiver(Landscape* landscape, uint16_t* riverCells, uint32_t seed, int startX, int startZ, int heightLimit,
                   int waterLevel, int bedHeight, int bankHeight, int rings, Material* material, uint8_t minAlpha,
                   uint8_t maxAlpha, uint16_t* bedCells, uint16_t* waterCells, int direction, int meander,
                   const int* sideSteps, const int* forwardSteps, int patternLength) {
    if (any_bad(landscape, riverCells)) return QV_IllegalParameter;
    const Point start{startX, startZ};
    if (!size_of(*landscape).contains(start)) return QV_CoordinateOutOfRange;
    const RiverProfile profile{waterLevel, bedHeight, bankHeight, rings, minAlpha, maxAlpha};
    if (!is_byte(heightLimit) || !profile.is_usable() || any_bad(material, bedCells, waterCells))
        return QV_IllegalParameter;
    if (direction < 0 || direction >= std::ssize(kFlowDirections) || meander < 0) return QV_IllegalParameter;

    const Mask river = mask_over(*landscape, riverCells), beds = mask_over(*landscape, bedCells);
    const Mask water = mask_over(*landscape, waterCells);
    ShiftRegisterRandom random(seed);
    RiverDigger digger(*landscape, *material, water, profile, random);
    if (!digger.has_memory()) return QV_OutOfMemory;
    river.clear();

    const MeanderPattern pattern{sideSteps, forwardSteps, patternLength};
    const RiverCourse course{start, kFlowDirections[direction], heightLimit, meander, pattern, water[start] != 0};
    Path path;
    if (const int status = find_river_path(path, *landscape, beds, course, random)) return status;
    if (const int status = digger.dig_bed(path, beds)) return status;
    if (const int status = digger.grow_banks()) return status;
    digger.finish(river, seed);
    return QV_OK;
}
