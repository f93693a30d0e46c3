#pragma once

#include "tools/drive/driver.h"

// The commands with which a script stages a war.
namespace drive {

void invade(const Line& line);  // SOLDIERS X Y
void muster(const Line& line);  // HOPLITES HORSEMEN RABBLE
void reply(const Line& line);   // bribe, fight or give_in

}  // namespace drive
