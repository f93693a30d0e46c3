#pragma once

#include "tools/drive/driver.h"

namespace drive {

void open_help(const Line& line);
void click_link(const Line& line);
void list_messages(const Line& line);

}  // namespace drive
