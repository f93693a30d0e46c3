#include "content/art/interface/stonework.h"
#include "content/art/painters.h"

// Panels, frames and bars. Each is painted whole and cut into the 16 x 16 pieces from which the game builds any size.
namespace art {
namespace {

constexpr int kPiece = 16;
constexpr int kBarHeight = 21;

Sprite piece_of(const Image& whole, int index) {
    const int columns = whole.width() / kPiece;
    return plain(whole.cropped({index % columns * kPiece, index / columns * kPiece, kPiece, kPiece}));
}

Sprite bar_piece(Colour base, int index, int height) {
    return plain(slab(3 * kPiece, height, base).cropped({index * kPiece, 0, kPiece, height}));
}

// A line cut into the stone, which stops short of both ends.
Sprite groove_piece(int index) {
    return cutout(Image::from(kPiece, 3, [&](int x, int y) {
        const int along = index * kPiece + x;
        const bool cut = y > 0 && along >= 4 && along < 3 * kPiece - 4;
        return cut ? Pixel{y == 1 ? rgb(0x9C7C50) : rgb(0xFAF0D4), 1} : Pixel{};
    }));
}

Sprite highlight_frame_piece(int index) {
    constexpr int kClockwise[] = {0, 1, 2, 5, 8, 7, 6, 3};
    constexpr int kSide = 3 * kPiece;
    const bool lit = index >= 8;
    const Image frame = Image::from(kSide, kSide, [&](int x, int y) {
        const int near = std::min(x, y);
        const int far = kSide - 1 - std::max(x, y);
        const int depth = std::min(near, far);
        if (depth > 1) return Pixel{};
        if (lit) return Pixel{depth == 0 ? rgb(0xB8401C) : kSaffron, 1};
        return Pixel{depth == 0 ? rgb(0x86643C) : near < far ? rgb(0xFFF8E4) : rgb(0xC4AE84), 1};
    });
    return piece_of(frame, kClockwise[index % 8]);
}

// Two looks of a button row, two of a small panel, two spare pieces, and three looks of a wide bar.
Sprite button_piece(int index) {
    constexpr int kFirstPanel = 6, kFirstSpare = 24, kFirstWideBar = 26;
    constexpr Colour kLooks[] = {kButtonStone, kLitStone};
    constexpr Colour kWideBarLooks[] = {kButtonStone, kDeepBlue, kButtonStone};
    if (index < kFirstPanel) return bar_piece(kLooks[index / 3], index % 3, kBarHeight);
    if (index < kFirstSpare) {
        return piece_of(slab(3 * kPiece, 3 * kPiece, kLooks[(index - kFirstPanel) / 9]), (index - kFirstPanel) % 9);
    }
    if (index < kFirstWideBar) return blank();
    return bar_piece(kWideBarLooks[(index - kFirstWideBar) / 3], (index - kFirstWideBar) % 3, kBarHeight);
}

}  // namespace

void paint_panels(Gallery& gallery) {
    gallery.paint(ImageGroup::FramedPanel, [](int index) {
        static const Image whole = framed_slab(12 * kPiece, 12 * kPiece);
        return piece_of(whole, index);
    });
    gallery.paint(ImageGroup::InsetPanel, [](int index) {
        static const Image whole = slab(7 * kPiece, 7 * kPiece, kInsetStone, Relief::Sunk, 5 * kPiece);
        return piece_of(whole, index);
    });
    gallery.paint(ImageGroup::HighlightFrame, highlight_frame_piece);
    gallery.paint(ImageGroup::ButtonPieces, button_piece);
    gallery.paint(ImageGroup::PanelBar, groove_piece);
}

}  // namespace art
