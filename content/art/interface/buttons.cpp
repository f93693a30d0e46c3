#include "content/art/interface/buttons.h"

#include "content/art/interface/stonework.h"
#include "content/art/painters.h"

namespace art {

Image stone_button(int width, int height, ButtonState state, const Image& face) {
    switch (state) {
        case ButtonState::Normal: return centred_on(slab(width, height, kButtonStone), face);
        case ButtonState::Hover: return centred_on(slab(width, height, kLitStone), face);
        case ButtonState::Pressed: return centred_on(slab(width, height, kSaffron, Relief::Sunk), face, {1, 1});
        case ButtonState::Disabled: return greyed(stone_button(width, height, ButtonState::Normal, face));
    }
    return {};
}

void paint_buttons(Gallery& gallery, ImageGroup group, std::vector<ButtonPicture> buttons) {
    gallery.paint(group, [=](int index) {
        const ButtonPicture& button = buttons.at(index / kButtonStates);
        const Image face = button.sign ? emblem(*button.sign, std::min(button.width, button.height) * 3 / 4) : Image();
        return plain(stone_button(button.width, button.height, static_cast<ButtonState>(index % kButtonStates), face));
    });
}

void paint_emblems(Gallery& gallery, ImageGroup group, int size, std::vector<Emblem> signs) {
    gallery.paint(group, [=](int index) { return blended(emblem(signs.at(index), size)); });
}

void paint_common_buttons(Gallery& gallery) {
    using enum Emblem;
    paint_buttons(gallery, ImageGroup::AnswerButtons,
                  {{39, 26, Tick}, {39, 26, Cross}, {39, 26, ArrowUp}, {39, 26, ArrowDown}});
    paint_buttons(gallery, ImageGroup::HelpCloseButtons, {{24, 24, Question}, {24, 24, Tick}});
    paint_buttons(gallery, ImageGroup::OkButton, {{27, 27, Tick}});
    for (const auto& [group, sign] :
         {std::pair{ImageGroup::TaxArrowDown, ArrowDown}, {ImageGroup::TaxArrowUp, ArrowUp}}) {
        gallery.paint(group, [sign = sign](int pressed) {
            return plain(stone_button(24, 24, pressed ? ButtonState::Pressed : ButtonState::Normal, emblem(sign, 18)));
        });
    }
    gallery.paint(ImageGroup::ScrollThumb, [](int) {
        const Image grip = Image::from(16, kMeanderWidth, [](int x, int y) { return Pixel{meander(x, y), 1}; });
        return plain(stone_button(26, 24, ButtonState::Normal, grip));
    });
}

}  // namespace art
