#pragma once
// What a screenshot shows, for the checks that read it: where each fighter is on screen (in
// window pixels of the 1280 x 720 reference screen) and where the HUD strip is. Written as JSON
// beside the picture ("<picture>.json").

#include <string>

namespace aloft {
class Engine;
}

namespace aloft::desktop {

bool WriteScreenshotInfo(Engine& engine, const std::string& picturePath);

}  // namespace aloft::desktop
