#pragma once

// Lines and rectangles. They are cut at the screen's edges, not at the clip rectangle. A rectangle that starts left of
// the screen or above it is moved onto it and keeps its size.

#include "game/render/draw/canvas.h"

namespace orvo {

// Both ends are included.
void draw_line(int x0, int y0, int x1, int y1, Pixel colour);

void draw_rect_outline(int x, int y, int width, int height, Pixel colour);
void draw_rect_sunken(int x, int y, int width, int height);
void draw_rect_raised(int x, int y, int width, int height);
void fill_rect(int x, int y, int width, int height, Pixel colour);
void fill_rect_and_mask(int x, int y, int width, int height, Pixel mask);

// Turns what lies in the rectangle and in the clip rectangle to grey, halved in brightness `shift` times.
void grey_rect(int x, int y, int width, int height, int shift);

// A dashed selection outline, kept inside the clip rectangle. Its dashes move when step_marching_colour is called once
// a frame.
void draw_marching_outline(int x, int y, int width, int height);
void step_marching_colour();

}  // namespace orvo
