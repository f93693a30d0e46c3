#include "game/render/draw/sprites.h"

#include "game/render/draw/blitter.h"
#include "game/render/draw/shapes.h"
#include "game/render/sprites/sprite_set.h"

namespace orvo {

Pixel sprite_tint_mask = kNoTint;
Pixel glyph_colour = 0;

namespace {

constexpr int kDiamondWidth = 58;
constexpr int kDiamondHeight = 30;
constexpr int kDiamondStepX = 30;

// Diamonds smaller than a tile have no pixels to draw; they only take up their place.
struct SmallDiamond {
    int width;
    int height;
};
constexpr SmallDiamond kSmallDiamonds[] = {{26, 14}, {10, 6}};

int small_diamond_columns(const ImageRecord& record, Point at) {
    for (const SmallDiamond& diamond : kSmallDiamonds) {
        if (record.width == diamond.width) return clip_blit({at.x, at.y, diamond.width, diamond.height}).width;
    }
    return 0;
}

// Stands for a missing image whose size is not known either.
constexpr ImageSize kMissingBox{15, 30};

struct DrawStyle {
    bool mirrored = false;
    bool mirror_diamonds = false;
    bool tint_uncompressed = true;
};

void draw_missing_box(const ImageRecord& record, Point at) {
    const bool sized = record.width != 0 && record.height != 0;
    const ImageSize size = sized ? ImageSize{record.width, record.height} : kMissingBox;
    fill_rect(at.x - size.width / 2, at.y, size.width, size.height, kRed);
}

// The record of an image that can be drawn. Any other is reported, and a missing one is shown as a red box.
ImageRecord* drawable_record(int image, Point at) {
    ImageRecord* record = find_image(image);
    if (record && !record->missing && !record->unpainted) [[likely]]
        return record;
    if (image > 0) report_missing_image(image);
    if (!record) return nullptr;
    record->unpainted = false;
    if (!record->missing) return record;
    draw_missing_box(*record, at);
    return nullptr;
}

ImageRecord& alias_target(ImageRecord& record) {
    if (!record.mirrored_alias) return record;
    const long long index = static_cast<long long>(record.index) + record.alias_offset;
    return set_image_record(record.slot, index >= 0 && index < kImagesPerSlot ? static_cast<int>(index) : 0);
}

int blit_mask(const PixelRuns& pixels, Point at, bool mirrored, Pixel mask) {
    return blit(pixels, at, mirrored, ShapeRule{[=](Pixel below, Pixel) { return below & mask; }});
}

void apply_tint(const PixelRuns& pixels, Point at, bool mirrored) {
    if (sprite_tint_mask != kNoTint) blit_mask(pixels, at, mirrored, sprite_tint_mask);
}

int blit_tinted(const PixelRuns& pixels, Point at, bool mirrored) {
    const int columns = blit(pixels, at, mirrored, PaintRule{});
    apply_tint(pixels, at, mirrored);
    return columns;
}

// Scales each channel of the colour by the pixel's grey level, rounding to the nearest.
Pixel recolour_pixel(Pixel pixel, std::uint16_t colour_555) {
    const int grey = grey_level(pixel);
    const auto scaled = [=](int shift) { return ((colour_555 >> shift & 0x1F) * grey + 16) >> 5; };
    return pixel_from_channels(scaled(10), scaled(5), scaled(0));
}

void copy_window(const PixelRuns& picture, Rect window, Point to) {
    const ScopedClip clip({to.x, to.y, to.x + window.width, to.y + window.height});
    blit(picture, {to.x - window.x, to.y - window.y}, false, OpaqueRule{});
}

// A picture wider than the screen fills it with its middle part.
int draw_external(const PixelRuns& picture, Point at, bool mirrored) {
    if (picture.width <= screen_width) return blit(picture, at, mirrored, PaintRule{}) ? picture.width : 0;
    const Point corner{(picture.width - screen_width) / 2, (picture.height - screen_height) / 2};
    copy_window(picture, {corner.x, corner.y, screen_width, screen_height}, {0, 0});
    return screen_width;
}

int draw_diamonds(const PixelRuns& diamonds, int side, Point at, bool mirrored) {
    const int columns = blit_tinted(diamonds, {at.x - kDiamondStepX * (side - 1), at.y}, mirrored);
    return side > 1 ? kDiamondWidth : columns;
}

int draw_glyph(const PixelRuns& glyph, Point at) {
    if (glyph_colour == 0) return blit(glyph, at, false, PaintRule{});
    return blit(glyph, at, false, ShapeRule{[colour = glyph_colour](Pixel, Pixel) { return colour; }});
}

// An opaque image keeps even its key-coloured pixels, unless it is flipped or cut.
bool copied_whole(const ImageRecord& record, Point at, bool mirrored) {
    if (record.type == ImageType::Sprite || record.compressed || mirrored) return false;
    const Rect visible = clip_blit({at.x, at.y, record.width, record.height});
    return visible.width == record.width && visible.height == record.height;
}

int draw_record(ImageRecord& record, Point at, DrawStyle style) {
    if (record.type == ImageType::Isometric && record.footprint_side() == 0) return small_diamond_columns(record, at);
    const PixelRuns* pixels = image_pixels(record, ImageLayer::Body);
    if (!pixels) {
        if (record.missing) draw_missing_box(record, at);
        return 0;
    }
    if (record.external) return draw_external(*pixels, at, style.mirrored);
    if (record.type == ImageType::Isometric) {
        return draw_diamonds(*pixels, record.footprint_side(), at, style.mirror_diamonds);
    }
    if (record.type == ImageType::Glyph) return draw_glyph(*pixels, at);

    const int columns = copied_whole(record, at, style.mirrored) ? blit(*pixels, at, false, OpaqueRule{})
                                                                 : blit(*pixels, at, style.mirrored, PaintRule{});
    if (record.compressed || style.tint_uncompressed) apply_tint(*pixels, at, style.mirrored);
    return columns;
}

bool draw_top(int image, Point at, bool mirrored) {
    const ImageRecord* found = find_image(image);
    if (!found || !found->has_top || found->footprint_side() == 0) return false;
    ImageRecord* record = drawable_record(image, at);
    const PixelRuns* top = record ? image_pixels(*record, ImageLayer::Top) : nullptr;
    if (!top) return false;
    const int side = record->footprint_side();
    blit_tinted(*top, {at.x - kDiamondStepX * (side - 1), at.y + kDiamondHeight * side - record->height}, mirrored);
    return true;
}

}  // namespace

int draw_sprite(int image, int x, int y, bool mirror) {
    ImageRecord* record = drawable_record(image, {x, y});
    if (!record) return 0;
    return draw_record(alias_target(*record), {x, y}, {.mirrored = mirror != record->mirrored_alias});
}

int draw_sprite_mirrored(int image, int x, int y) {
    ImageRecord* record = drawable_record(image, {x, y});
    if (!record) return 0;
    const DrawStyle style{.mirrored = true, .mirror_diamonds = true, .tint_uncompressed = false};
    return draw_record(alias_target(*record), {x, y}, style);
}

int draw_sprite_recoloured(int image, int x, int y, std::uint16_t colour_555) {
    ImageRecord* record = drawable_record(image, {x, y});
    if (!record) return 0;
    ImageRecord& source = alias_target(*record);
    if (source.type != ImageType::Sprite || source.external) return draw_sprite(image, x, y);
    const PixelRuns* pixels = image_pixels(source, ImageLayer::BodyWithoutAlpha);
    if (!pixels) return 0;
    const ShapeRule rule{[=](Pixel, Pixel own) { return recolour_pixel(own, colour_555); }};
    return blit(*pixels, {x, y}, record->mirrored_alias, rule);
}

bool draw_tile_top(int image, int x, int y) { return draw_top(image, {x, y}, false); }

bool draw_tile_top_mirrored(int image, int x, int y) { return draw_top(image, {x, y}, true); }

int draw_sprite_and_mask(int image, int x, int y, Pixel mask) {
    ImageRecord* record = drawable_record(image, {x, y});
    const PixelRuns* pixels = record && !record->external ? image_pixels(*record, ImageLayer::Body) : nullptr;
    if (!pixels) return 0;
    if (record->type == ImageType::Isometric) x -= kDiamondStepX * (record->footprint_side() - 1);
    return blit_mask(*pixels, {x, y}, false, mask);
}

void draw_picture_window(int image, Rect window, int x, int y) {
    ImageRecord* record = drawable_record(image, {x, y});
    const PixelRuns* picture = record ? image_pixels(*record, ImageLayer::Body) : nullptr;
    if (picture) copy_window(*picture, window, {x, y});
}

}  // namespace orvo
