// Evens the border of a material until one of twelve pieces fits each point outside it, and lays those pieces.

#include "media/base/lists.h"
#include "media/rastel/landscape/dice.h"
#include "media/rastel/landscape/grid.h"
#include "media/rastel/landscape/texture_table.h"

using namespace qv;

namespace {

constexpr int kDirections = 4;
constexpr int kKinds[] = {LS_EDGE_STRAIGHT, LS_EDGE_OUTER_CORNER, LS_EDGE_INNER_CORNER};

constexpr int straight(int direction) { return LS_EDGE_STRAIGHT + direction; }
constexpr int outer_corner(int direction) { return LS_EDGE_OUTER_CORNER + direction; }
constexpr int inner_corner(int direction) { return LS_EDGE_INNER_CORNER + direction; }

constexpr Point kGapDirections[] = {kRight, kDown, kLeft, kUp, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
constexpr Point kStripDirections[] = {kDown, kUp, kLeft, kRight};

// The piece for an outer point beside an inner one, by which of its two flanks are outer too.
struct SideRule {
    Point side;
    int both_flanks, lower_flank, higher_flank;
};

constexpr SideRule kSideRules[] = {
    {kLeft, straight(1), inner_corner(2), inner_corner(3)},
    {kRight, straight(3), inner_corner(1), inner_corner(0)},
    {kUp, straight(0), inner_corner(2), inner_corner(1)},
    {kDown, straight(2), inner_corner(3), inner_corner(0)},
};

// An outer corner joins the pieces on two sides of an inner point, each a straight one or this inner corner.
struct CornerRule {
    Point diagonal;
    int straight_in_row, straight_in_column, inner, piece;
};

constexpr CornerRule kCornerRules[] = {
    {{-1, 1}, straight(1), straight(2), inner_corner(3), outer_corner(1)},
    {{1, 1}, straight(3), straight(2), inner_corner(0), outer_corner(2)},
    {{-1, -1}, straight(1), straight(0), inner_corner(2), outer_corner(0)},
    {{1, -1}, straight(3), straight(0), inner_corner(1), outer_corner(3)},
};

// One side of the border: a material, or the sea.
struct Ground {
    TextureRange numbers{-1, 1};
    IntList fillers;  // the numbers without alpha

    int read(const Landscape& land, const Material* material) {
        if (material) numbers = range_of(*material);
        for (int number = 0; number <= land.textureCount; ++number) {
            const bool fills =
                numbers.holds(number) && (number == 0 || land.textureFlags[number - 1] <= LS_TEXTURE_TRANSPARENT);
            if (fills && !fillers.append(number)) return QV_OutOfMemory;
        }
        return fillers.count > 0 ? QV_OK : QV_IllegalMaterial;
    }
};

class EdgeLayer {
public:
    EdgeLayer(Landscape& land, std::uint32_t seed) : land_(land), numbers_(textures_of(land)), random_(seed) {}

    int prepare(const Material* inner, const Material* outer, const MaterialEdge& edge) {
        if (*std::min_element(edge.edgeCounts, edge.edgeCounts + LS_EDGE_LISTS) < 1) return QV_IllegalMaterial;
        if (const int status = inner_.read(land_, inner)) return status;
        if (const int status = outer_.read(land_, outer)) return status;
        return append_pieces(edge);
    }

    int lay(const Rect& area) {
        for_inner_points(area, [&](Point point) { close_gap(point); });
        bool changed = true;
        for (int sweep = 0; changed && sweep < numbers_.width + numbers_.height; ++sweep) {
            changed = false;
            for_inner_points(area, [&](Point point) {
                for (const Point side : kStripDirections) changed |= remove_strip(point, side);
            });
        }
        WorkTextures laid = WorkTextures::copy_of(numbers_);
        if (!laid) return QV_OutOfMemory;
        for_inner_points(area, [&](Point point) {
            for (const SideRule& rule : kSideRules) lay_side(laid, point, rule);
            for (const CornerRule& rule : kCornerRules) lay_corner(laid, point, rule);
        });
        laid.replace(land_.textureMap);
        return QV_OK;
    }

private:
    int append_pieces(const MaterialEdge& edge) {
        int next = land_.textureCount;
        std::int64_t total = 0;
        for (const int count : edge.edgeCounts) total += count;
        if (const int status = grow_table(land_, total)) return status;
        for (int direction = 0; direction < kDirections; ++direction) {
            for (const int kind : kKinds) {
                const int list = kind + direction;
                pieces_[list] = {next, edge.edgeCounts[list]};
                for (int i = 0; i < edge.edgeCounts[list]; ++i)
                    set_entry(land_, next++,
                              {edge.edgeTextures[list][i], edge.edgeFlags[list][i], edge.edgeAlpha[list][i]});
            }
        }
        return QV_OK;
    }

    bool is_inner(Point point) const { return numbers_.contains(point) && inner_.numbers.holds(numbers_[point]); }
    bool is_outer(Point point) const { return numbers_.contains(point) && outer_.numbers.holds(numbers_[point]); }
    bool is_outer_or_beyond(Point point) const { return !numbers_.contains(point) || is_outer(point); }

    template <class Visit>
    void for_inner_points(const Rect& area, Visit visit) {
        for (const Point point : by_rows(area)) {
            if (is_inner(point)) visit(point);
        }
    }

    void fill(Point point, const Ground& ground) {
        numbers_[point] = static_cast<std::int16_t>(ground.fillers.get(random_.below(ground.fillers.count)));
    }

    // Fills the first single outer point that lies between this inner one and another.
    void close_gap(Point point) {
        for (const Point step : kGapDirections) {
            if (is_outer(point + step) && is_inner(point + 2 * step)) return fill(point + step, inner_);
        }
    }

    // An outer strip one point wide is widened when it opens to one side, and filled otherwise.
    bool remove_strip(Point point, Point side) {
        const Point strip = point + side, beyond = strip + side, flank = across(side);
        if (!numbers_.contains(beyond - flank) || !numbers_.contains(beyond + flank)) return false;
        if (!is_outer(strip) || is_outer(strip - flank) || is_outer(strip + flank)) return false;
        const bool opens_lower = is_outer(beyond - flank), opens_higher = is_outer(beyond + flank);
        if (opens_lower == opens_higher) {
            fill(strip, inner_);
        } else {
            fill(opens_higher ? strip + flank : strip - flank, outer_);
        }
        return true;
    }

    void lay_side(const TextureMap& laid, Point point, const SideRule& rule) {
        const Point outside = point + rule.side, flank = across(rule.side);
        if (!is_outer(outside)) return;
        const bool lower = is_outer_or_beyond(outside - flank), higher = is_outer_or_beyond(outside + flank);
        if (!lower && !higher) return;
        laid[outside] = pieces_[lower && higher ? rule.both_flanks
                                : lower         ? rule.lower_flank
                                                : rule.higher_flank]
                            .any(random_);
    }

    void lay_corner(const TextureMap& laid, Point point, const CornerRule& rule) {
        const Point corner = point + rule.diagonal;
        const auto leads_here = [&](Point side, int straight_piece) {
            return pieces_[straight_piece].holds(laid[side]) || pieces_[rule.inner].holds(laid[side]);
        };
        if (is_outer(corner) && leads_here({corner.x, point.y}, rule.straight_in_row) &&
            leads_here({point.x, corner.y}, rule.straight_in_column))
            laid[corner] = pieces_[rule.piece].any(random_);
    }

    Landscape& land_;
    TextureMap numbers_;
    StandardRandom random_;
    Ground inner_, outer_;
    TextureRange pieces_[LS_EDGE_LISTS];
};

}  // namespace

int LS_createMaterialEdge(MaterialEdge** out, const int straightCounts[4], const int outerCounts[4],
                          const int innerCounts[4]) {
    if (any_bad(out, straightCounts, outerCounts, innerCounts)) return QV_IllegalParameter;
    int counts[LS_EDGE_LISTS];
    std::copy_n(straightCounts, kDirections, counts + LS_EDGE_STRAIGHT);
    std::copy_n(outerCounts, kDirections, counts + LS_EDGE_OUTER_CORNER);
    std::copy_n(innerCounts, kDirections, counts + LS_EDGE_INNER_CORNER);
    if (*std::min_element(counts, counts + LS_EDGE_LISTS) < 1) return QV_IllegalParameter;

    MaterialEdge* edge = allocate_record<MaterialEdge>().release();
    if (!edge) return QV_OutOfMemory;
    for (int list = 0; list < LS_EDGE_LISTS; ++list) {
        NewTable table(counts[list]);
        if (!table) {
            LS_deleteMaterialEdge(edge);
            return QV_OutOfMemory;
        }
        edge->edgeTextures[list] = table.textures.release();
        edge->edgeFlags[list] = table.textureFlags.release();
        edge->edgeAlpha[list] = table.textureAlpha.release();
        edge->edgeCounts[list] = counts[list];
    }
    *out = edge;
    return QV_OK;
}

int LS_deleteMaterialEdge(MaterialEdge* edge) {
    if (is_bad_write_ptr(edge)) return QV_IllegalParameter;
    for (int list = 0; list < LS_EDGE_LISTS; ++list) {
        heap_delete(edge->edgeTextures[list]);
        heap_delete(edge->edgeFlags[list]);
        heap_delete(edge->edgeAlpha[list]);
    }
    heap_delete(edge);
    return QV_OK;
}

int LS_setMaterialEdges(Landscape* landscape, uint32_t seed, const Material* innerMaterial,
                        const Material* outerMaterial, const MaterialEdge* edge, int x, int z, int w, int h) {
    if (any_bad(landscape, innerMaterial, edge) || any_given_but_bad(outerMaterial)) return QV_IllegalParameter;
    EdgeLayer layer(*landscape, seed);
    if (const int status = layer.prepare(innerMaterial, outerMaterial, *edge)) return status;
    return layer.lay(size_of(*landscape).moved_area(x, z, w, h));
}
