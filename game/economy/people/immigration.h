#pragma once

namespace orvo {

// The daily pass: migration, the year's births and deaths, the workforce and the population milestones.
void immigration_update();
// Turns the sentiment into the immigrants or emigrants due today.
void immigration_drive();
void immigrants_place(int people);
void emigrants_leave(int people);

void send_immigrant(int house_id, int people);
void emigrant_leave_house(int house_id, int people);
// People who have lost their home set out from the tile to look for another.
void vagrants_from_tile(int x, int y, int people);

}  // namespace orvo
