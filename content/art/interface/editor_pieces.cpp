#include "content/art/interface/buttons.h"
#include "content/art/interface/stonework.h"
#include "content/art/kit/canvas.h"
#include "content/art/painters.h"

namespace art {
namespace {

constexpr int kFaceWidth = 42;
constexpr int kFaceHeight = 34;
// The palette's buttons, and the room that their faces are fitted to.
constexpr int kPaletteWidth = 39;
constexpr int kPaletteHeight = 26;
constexpr int kPaletteFaceWidth = 33;
constexpr int kPaletteFaceHeight = 20;

// A piece of the terrain, as the tool paints it.
std::function<Image()> terrain_face(const Gallery& gallery, ImageGroup group, int index) {
    return [&gallery, group, index] {
        const Image piece = (*gallery.painter_of(group, {}))(index).image;
        return piece.cropped(piece.bounds()).fitted(kFaceWidth, kFaceHeight);
    };
}

std::function<Image()> sign_face(Emblem sign) {
    return [sign] { return emblem(sign, 30); };
}

// Three diamonds, one inside the other.
Image brush_face() {
    Canvas canvas(kFaceWidth, kFaceHeight);
    for (const auto& [size, colour] : {std::pair{19.f, kOlive}, {12.f, kSaffron}, {5.f, kCrimson}}) {
        canvas.polygon({{21 - size, 17}, {21, 17 - size * 0.6f}, {21 + size, 17}, {21, 17 + size * 0.6f}})
            .fill(colour)
            .stroke(kInk, 0.8f);
    }
    return canvas.image();
}

Image hill_face() {
    Canvas canvas(kFaceWidth, kFaceHeight);
    canvas.polygon({{3, 30}, {9, 19}, {15, 19}, {20, 6}, {30, 6}, {39, 30}}).fill({kOchre, kTimber}).stroke(kInk, 0.8f);
    canvas.line({{9, 19}, {15, 19}}).stroke(kLeaf, 2.5f).line({{20, 6}, {30, 6}}).stroke(kLeaf, 2.5f);
    return canvas.image();
}

void paint_palette(Gallery& gallery) {
    using enum ImageGroup;
    const std::vector<std::function<Image()>> faces = {
        terrain_face(gallery, PlainGround, 0),
        terrain_face(gallery, Trees, 0),
        terrain_face(gallery, DeepWater, 0),
        terrain_face(gallery, MeadowRich, 0),
        terrain_face(gallery, Road, 0),
        terrain_face(gallery, Rock, 0),
        sign_face(Emblem::Wave),
        sign_face(Emblem::Spears),
        sign_face(Emblem::Cart),
        [] { return good_emblem(orvo::GOOD_FISH, 30); },
        brush_face,
        terrain_face(gallery, ScrubDeep, 1),
        hill_face,
        sign_face(Emblem::Flame),
    };
    gallery.paint(EditorPalette, [faces](int index) {
        const auto state = static_cast<ButtonState>(index % kButtonStates);
        const Image face = faces.at(index / kButtonStates)().fitted(kPaletteFaceWidth, kPaletteFaceHeight);
        return plain(stone_button(kPaletteWidth, kPaletteHeight, state, face));
    });
}

}  // namespace

void paint_editor_pieces(Gallery& gallery) {
    using enum Emblem;
    paint_palette(gallery);
    paint_buttons(gallery, ImageGroup::EditorArrowButtons, {{18, 24, ArrowLeft}, {18, 24, ArrowRight}});
    paint_buttons(gallery, ImageGroup::WorldEditorModes,
                  {{44, 40, Temple}, {44, 40, Eye}, {44, 40, Ship}, {44, 40, Coins}});
    paint_buttons(gallery, ImageGroup::WorldEditorActions, {{54, 44, Cross}, {54, 44, Ban}, {54, 44, Tick}});
    // Plain bars and narrow arrows, for buttons whose words are written over them.
    paint_buttons(gallery, ImageGroup::WorldEditorObjectButton, {{116, 34}});
    paint_buttons(gallery, ImageGroup::WorldPictureApply, {{157, 28}});
    paint_buttons(gallery, ImageGroup::WorldPicturePrevious, {{12, 24, ArrowLeft}});
    paint_buttons(gallery, ImageGroup::WorldPictureNext, {{12, 24, ArrowRight}});
    gallery.paint(ImageGroup::WorldEditorPanel,
                  [](int) { return plain(slab(216, 768, kPanelStone, Relief::Raised, 160)); });
    gallery.paint(ImageGroup::WorldPreview, [&gallery](int) {
        return plain(gallery.pictures().at("data/Orvo_MapOfGreece10.jpg").painter().shrunk(10));
    });
}

}  // namespace art
