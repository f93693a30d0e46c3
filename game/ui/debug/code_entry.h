#pragma once

namespace orvo {

void open_code_entry();
void draw_code_entry();
void code_entry_input();

}  // namespace orvo
