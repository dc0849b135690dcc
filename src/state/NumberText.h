#pragma once
// Numbers in text the way the game's texts have always shown them: a float's default .NET text
// (the shortest digits that read back as the same float, "30.000002", "90", "1E-05",
// "1.2345679E+08"), independent of the user's locale.

#include <string>

std::string DefaultFloatText(float value);
