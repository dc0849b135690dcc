#pragma once
// Where progress is kept: --data-dir, else ALOFT_DATA_DIR, else $XDG_DATA_HOME/aloft, else
// ~/.local/share/aloft.

#include <filesystem>
#include <string>

namespace aloft {

std::filesystem::path ResolveDataFolder(const std::string& commandLineValue);
// The content root: ALOFT_ASSETS_DIR, else the assets folder of the source tree.
std::filesystem::path ResolveAssetsFolder(const std::string& commandLineValue);

}  // namespace aloft
