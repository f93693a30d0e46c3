#include "content/art/kit/canvas.h"
#include "content/art/painters.h"

namespace art {
namespace {

constexpr int kCursorSize = 32;

Image arrow() {
    Canvas canvas(kCursorSize, kCursorSize);
    canvas.polygon({{1.5, 1.5}, {16, 14.5}, {10, 15}, {13.5, 22.5}, {10, 24}, {6.5, 16.5}, {1.5, 21}});
    return canvas.fill({kWhite, kGold}).stroke(kInk, 1.3f).image();
}

Image spade() {
    Canvas canvas(kCursorSize, kCursorSize);
    canvas.place({2, 2}, 1, -45);
    canvas.rect(-1.5, 12, 3, 20).fill(kTimber).stroke(kInk, 1);
    canvas.rect(-5, 31, 10, 3, 1).fill(kTimber).stroke(kInk, 1);
    canvas.polygon({{0, 0}, {5.5, 5}, {5.5, 14}, {-5.5, 14}, {-5.5, 5}}).fill({kWhite, kSilver}).stroke(kInk, 1.2f);
    return canvas.image();
}

Image cross() {
    Canvas canvas(kCursorSize, kCursorSize);
    for (int quarter = 0; quarter < 4; ++quarter) {
        canvas.place({15.5, 15.5}, 1, 90.f * quarter);
        canvas.polygon({{0, -3}, {3, -13}, {-3, -13}}).fill(kGold).stroke(kInk, 1.1f);
    }
    return canvas.image();
}

Image sword() {
    Canvas canvas(kCursorSize, kCursorSize);
    canvas.place({2, 2}, 1, -45);
    canvas.polygon({{0, 0}, {3.5, 9}, {2, 24}, {-2, 24}, {-3.5, 9}}).fill({kWhite, kSilver}).stroke(kInk, 1.1f);
    canvas.rect(-1.5, 25, 3, 8).fill(kCrimson).stroke(kInk, 1);
    canvas.rect(-6, 23, 12, 3, 1).fill(kGold).stroke(kInk, 1);
    return canvas.circle({0, 34}, 2.5).fill(kGold).stroke(kInk, 1).image();
}

Image temple_icon() {
    constexpr int kSize = 64;
    Canvas canvas(kSize, kSize);
    canvas.rect(1, 1, 62, 62, 12).fill({kPoolBlue, kDeepBlue});
    canvas.polygon({{32, 9}, {57, 23}, {7, 23}}).fill(kTerracotta).stroke(kMarble, 2.5);
    for (float x = 11; x < 50; x += 12) canvas.rect(x, 28, 6, 20).fill(kMarble);
    canvas.rect(9, 24, 46, 4).fill(kGold);
    canvas.rect(8, 48, 48, 3).fill(kMarble);
    return canvas.rect(5, 52, 54, 3).fill(kMarble).image();
}

}  // namespace

void paint_cursors(Gallery& gallery) {
    gallery.picture("cursors/arrow.pam", arrow, {1, 1});
    gallery.picture("cursors/dig.pam", spade, {2, 2});
    gallery.picture("cursors/cross.pam", cross, {15, 15});
    gallery.picture("cursors/sword.pam", sword, {2, 2});
    gallery.picture("icon.pam", temple_icon);
}

}  // namespace art
