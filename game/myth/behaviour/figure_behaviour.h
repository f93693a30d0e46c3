#pragma once

namespace orvo {

// Drives the figures that do some work on entering an action: gods, monsters, wild animals and urchin collectors.
// There is one object of each subclass, and it holds no game state.
class FigureBehaviour {
public:
    virtual ~FigureBehaviour() = default;

    // Moves the figure one tick along its route. On arrival it takes the action in its `action_param`. Without a route
    // it stays as it is when `stay_when_lost`; otherwise it takes `lost_action`, or is removed when that is 0.
    virtual void step(int figure, int speed, int lost_action, bool stay_when_lost);

    // The entry work of an action: planning a route, choosing a target, setting timers.
    virtual void on_action(int figure, int action) = 0;
};

// How a driven figure changes its action. `arrival_action` follows when its walk ends.
void behaviour_set_action(FigureBehaviour& behaviour, int figure, int action, int arrival_action);

}  // namespace orvo
