#pragma once

#include <vector>

#include "game/scenario/events/event.h"

namespace orvo {

// What the dispatch window offers for one event, and what the player has picked from it.
class DispatchRoster {
public:
    enum List { Horsemen, Hoplites, Warships, Heroes, Guardians, AlliedCities, kListCount };

    struct Row {
        List list;
        int unit;  // a company, a figure or a world city
        bool picked = false;
    };

    DispatchRoster() = default;
    explicit DispatchRoster(const ScenarioEvent& event);

    // In the order of the lists.
    std::vector<Row>& rows() { return rows_; }
    int count(List list) const;
    bool warships_allowed() const { return event_open_; }
    bool ally_cities_allowed() const { return ally_cities_allowed_; }

    static bool is_abroad(const Row& row);
    bool dispatch_row_allowed(const Row& row) const;
    // At most one allied city is picked.
    void dispatch_toggle_row(Row& row);
    void dispatch_select_all();
    void dispatch_clear_all();

    bool any_unit_picked() const;
    // The message box that says why the picked forces will not do for a god's quest; 0 when they will.
    int quest_objection(const ScenarioEvent& event) const;
    void dispatch_send(ScenarioEvent& event) const;

private:
    void add_companies(List list, int first, int last, int soldier_type);
    int picked(List list) const;

    std::vector<Row> rows_;
    bool event_open_ = false;
    bool ally_cities_allowed_ = false;
};

}  // namespace orvo
