#pragma once
// Named pictures for sprites and UI images, from the content folder's picture book
// (PictureBook.h). Each draws into the unit box [-0.5, 0.5]^2 of its painter's space, tinted.
// "<picture>/<skeleton>[/<skin>]" draws that skeleton over a picture that has a figure.
// Unknown names draw a plain rectangle.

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
