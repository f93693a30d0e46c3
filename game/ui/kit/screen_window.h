#pragma once

namespace orvo {

// A window that is a whole screen. Each is one static object, which the screen table reaches through an accessor.
class ScreenWindow {
public:
    virtual ~ScreenWindow() = default;

    virtual void notify() {}
    virtual void open() = 0;
    virtual void handle_input() = 0;
    virtual void redraw() = 0;  // when a redraw is asked for
    virtual void draw() = 0;    // every frame
};

}  // namespace orvo
