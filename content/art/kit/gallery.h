#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "content/art/kit/sprite.h"
#include "game/shell/base/image_groups.h"

namespace art {

using orvo::ImageGroup;

// A row of the game's table of image groups.
struct GroupLayout {
    ImageGroup group = ImageGroup::None;
    std::string_view name{};
    int images = 1;
    int frames = 0;
    int directions = 0;
};

// A group that the table doesn't name has one image, which the game never asks for.
GroupLayout layout_of(ImageGroup group);
ImageGroup group_named(std::string_view name);

// Paints image `index` of a group. Painters run side by side, so they share nothing that changes.
using Painter = std::function<Sprite(int index)>;

class Model;

// A figure at a moment from 0 to 1, with +y ahead.
using Motion = std::function<Model(float)>;

// Who paints what.
class Gallery {
public:
    // For a slot that takes turns among several sets, `set` names one of them; left out, the painter serves them all.
    void paint(ImageGroup group, Painter painter, std::string_view set = {});

    // A file of its own: ".jpg" for a picture, ".pam" for a cursor or the icon.
    void picture(const std::string& file, std::function<Image()> painter, Point hot_spot = {});

    // The figure that a group shows, for painters who want it at another size.
    void keep_model(ImageGroup group, Motion motion) { models_[group] = std::move(motion); }
    const Motion& model_of(ImageGroup group) const { return models_.at(group); }

    struct Picture {
        std::function<Image()> painter;
        Point hot_spot;
    };

    const Painter* painter_of(ImageGroup group, std::string_view set) const;
    const std::map<std::string, Picture>& pictures() const { return pictures_; }

private:
    std::map<std::pair<ImageGroup, std::string>, Painter> painters_;
    std::map<std::string, Picture> pictures_;
    std::map<ImageGroup, Motion> models_;
};

}  // namespace art
