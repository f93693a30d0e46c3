#pragma once

#include "tools/drive/driver.h"

namespace drive {

void run_command(const Line& line);

}  // namespace drive
