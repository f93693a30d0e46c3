#pragma once

#include <string>

#include "game/scenario/world/world_city.h"
#include "game/shell/base/geometry.h"
#include "game/shell/base/text_store.h"

namespace orvo {

// A panel over the world map that concerns the selected city. One is open at a time.
class WorldPanel {
public:
    virtual ~WorldPanel() = default;

    virtual void draw(const WorldCity& place) = 0;
    virtual void handle_input() {}
    // A right click.
    virtual void go_back();

protected:
    // Centres the panel and shows it.
    void show(int width, int height);
    void draw_frame(TextId title, const WorldCity& place) const;
    // The sunken area of the larger panels.
    Rect inset() const;
    void draw_inset() const;

    Rect area_;
};

// Null unless the selected city takes part in the world.
WorldCity* selected_active_city();
// A text of the string table with its placeholders filled for a city and an amount of an item.
std::string city_text(TextId text, const WorldCity& place, int item = 0, int amount = 0);

}  // namespace orvo
