#pragma once

#include <string>

// The boxes that a script cannot click: the desktop's own, and modal ones that open outside a frame.
namespace drive {

enum class BoxMode {
    Clicked,   // a modal box opens, and waits for the script's mouse
    Answered,  // it takes the next `answer`
    Random,    // the monkey is at work
};
extern BoxMode box_mode;

void install_box_responders();
void queue_answer(const std::string& answer);

// For work that is done between two frames.
class AnsweringBoxes {
public:
    AnsweringBoxes() { box_mode = BoxMode::Answered; }
    ~AnsweringBoxes() { box_mode = BoxMode::Clicked; }
};

}  // namespace drive
