#pragma once

#include "game/shell/base/hooks/alerts.h"

// The four alert buttons stand for disasters, troubles of the people, attackers and visitors.
namespace orvo {

constexpr int kAlertCategories = 4;

bool has_alert(int category);
int alert_kind(int category);  // -1 for none

void add_alert_location_at(int kind, int x, int y);
// Drops every alert, for a game that is saved or loaded.
void init_alert_locations();
// Centres the view on the alert's next place.
void go_to_alert_location(int category);
// An alert goes once all its places were shown and its button has come up, or after nine days unless the mouse is on
// it.
void expire_alert(int category, bool hovered, bool pressed);

}  // namespace orvo
