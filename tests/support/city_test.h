#pragma once

#include <gtest/gtest.h>

#include "game/economy/calendar.h"

namespace orvo {

// Runs the real start-up, headless, the first time that it is called: texts, sprites and models are then loaded.
void start_game_for_tests();

// A fresh city on a flat, clear map with every building allowed, on the city screen at the normal difficulty. The
// entry point is in the middle of the map's west edge, and the exit point opposite. Modal boxes answer themselves.
class CityTest : public testing::Test {
protected:
    static constexpr int kMapSide = 112;
    static constexpr int kFunds = 50000;

    void SetUp() override;

    static void run_ticks(int count);
    static void run_days(int count) { run_ticks(count * kTicksPerDay); }
    static void run_months(int count) { run_days(count * kDaysPerMonth); }
    // Whole frames, with drawing and input, 25 ms apart.
    static void run_frames(int count);
};

}  // namespace orvo
