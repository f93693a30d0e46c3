#include "content/art/output/contact_sheet.h"

#include "content/art/kit/canvas.h"

namespace art {
namespace {

constexpr int kSheetWidth = 1400;
constexpr int kGap = 4;
constexpr int kTitleHeight = 14;
constexpr int kTitleWidth = 240;
constexpr Colour kBackground = rgb(0x9AA868);

Image title_image(const std::string& title) {
    Canvas canvas(kTitleWidth, kTitleHeight);
    const Image letters = canvas.text(title, {kTitleWidth / 2, 10}, 11, Typeface::Regular).fill(kBlack).image();
    return letters.cropped({letters.bounds().x, 0, letters.bounds().width, kTitleHeight});
}

Image as_drawn(const std::vector<Sprite>& sprites, int index) {
    const Sprite& sprite = sprites[index];
    if (sprite.kind == SpriteKind::Mirror) return as_drawn(sprites, index + sprite.mirror_of).mirrored();
    if (sprite.kind == SpriteKind::Blended) return sprite.image;
    return sprite.image.mapped([](Pixel p) { return Pixel{p.colour, p.alpha >= 0.5f ? 1.f : 0.f, p.shadow}; });
}

}  // namespace

Image contact_sheet(const std::vector<SheetSection>& sections, int zoom) {
    const int width = kSheetWidth / zoom;
    std::vector<std::pair<Image, Point>> placed;
    Point pen{kGap, kGap};
    int bottom = 0;
    for (const SheetSection& section : sections) {
        Image title = title_image(section.title);
        int title_end = 0;
        for (std::size_t i = 0; i < section.sprites.size(); ++i) {
            Image image = as_drawn(section.sprites, static_cast<int>(i));
            if (pen.x > kGap && pen.x + image.width() > width) {
                pen = {kGap, bottom + kGap};
                title_end = 0;
            }
            if (i == 0) {
                title_end = pen.x + title.width() + kGap;
                placed.emplace_back(title, pen);
            }
            bottom = std::max(bottom, pen.y + kTitleHeight + image.height());
            const int step = image.width() + kGap;
            placed.emplace_back(std::move(image), Point{pen.x, pen.y + kTitleHeight});
            pen.x += step;
        }
        pen.x = std::max(pen.x, title_end) + kGap;
    }
    Image sheet(width, bottom + kGap, {kBackground, 1});
    for (const auto& [image, place] : placed) sheet.draw(image, place);
    return Image::from(width * zoom, sheet.height() * zoom,
                       [&](int x, int y) { return sheet.get(x / zoom, y / zoom); });
}

}  // namespace art
