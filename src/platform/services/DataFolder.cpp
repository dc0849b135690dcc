/*
 * Picks folders by taking the first non-empty source in a fixed order, so a variable set to an
 * empty string counts as unset; the paths are returned without being created or checked.
 */
#include "platform/services/DataFolder.h"

#include <cstdlib>

namespace aloft {

std::filesystem::path ResolveDataFolder(const std::string& commandLineValue) {
  if (!commandLineValue.empty()) return commandLineValue;
  if (const char* env = std::getenv("ALOFT_DATA_DIR"); env && *env) return env;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "aloft";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "aloft";
  // Reached only without a usable HOME, so the result then depends on the launch directory.
  return std::filesystem::current_path() / "aloft-data";
}

std::filesystem::path ResolveAssetsFolder(const std::string& commandLineValue) {
  if (!commandLineValue.empty()) return commandLineValue;
  if (const char* env = std::getenv("ALOFT_ASSETS_DIR"); env && *env) return env;
  return std::filesystem::path(ALOFT_SOURCE_DIR) / "assets";
}

}  // namespace aloft
