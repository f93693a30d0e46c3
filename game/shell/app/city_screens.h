#pragma once

// The screens that show the city view: in which order their parts draw, and which of them gets the input first.
namespace orvo {

void draw_city_screen();

void handle_city_input();  // with or without a company selected
void handle_figure_screen_input();
void handle_build_submenu_input();
void handle_city_popup_input();
void handle_model_editor_input();

}  // namespace orvo
