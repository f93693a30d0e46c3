#pragma once

namespace drive {

// Queues `count` random clicks, drags and keys.
void run_monkey(unsigned seed, int count);
bool monkey_flips_coin();

}  // namespace drive
