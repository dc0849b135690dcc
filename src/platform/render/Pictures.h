#pragma once
// The game's named pictures, drawn from shapes (no bitmaps): sprites and UI images name them.
// Each draws into the unit box [-0.5, 0.5]^2 of its painter's space, tinted by the painter.
// "portrait/<skeleton>[/<skin>]" draws that hero's head and shoulders on a badge. Unknown names
// draw a plain rectangle.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Painter.h"

namespace aloft {

// Draws the picture; false (and a plain rectangle) when no picture has that name.
bool DrawPicture(std::string_view name, Painter& painter, Color color);
bool HasPicture(std::string_view name);
std::vector<std::string> PictureNames();

}  // namespace aloft
