/*
 * Each button handler reads the stored setting, writes the changed value back and calls Refresh,
 * which rebuilds the texts from what is stored. The component keeps no copy of a setting, so
 * opening the panel, through onShown, picks up changes made elsewhere. StoredVolume is static, so
 * a volume limited to 0 to 1 can be had without a panel.
 */
#include "menu/MenuSettings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/services/Settings.h"

namespace {
constexpr const char* kVolume = "volume";
constexpr const char* kFullScreen = "fullscreen";
constexpr const char* kKeyLabels = "showKeyLabels";
constexpr float kVolumeStep = 0.1f;

// Key labels show unless the player turned them off.
bool KeyLabelsShown(aloft::Settings& s) {
  return !s.hasKey(kKeyLabels) || s.getInt(kKeyLabels) != 0;
}
}  // namespace

float MenuSettings::StoredVolume(aloft::Engine& engine) {
  aloft::Settings& s = engine.settings();
  if (!s.hasKey(kVolume)) return 1;
  // A volume stored as a whole number, such as 1, is of another kind and is read as an integer
  // first.
  const float v = s.kindOf(kVolume) == aloft::Settings::Kind::Int
                      ? static_cast<float>(s.getInt(kVolume))
                      : s.getFloat(kVolume);
  // Clamping does not remove NaN, so a value that is not finite becomes full volume.
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}

void MenuSettings::setVolume(float v) {
  // Whole tenths, so ten presses always reach the ends exactly.
  const float tenths = std::round(std::clamp(v, 0.0f, 1.0f) * 10) / 10;
  engine().settings().setFloat(kVolume, tenths);
  Refresh();
}

// 0.34 plus a step is 0.44, stored as 0.4; at 1 the sum is clamped back to 1.
void MenuSettings::VolumeUp() { setVolume(StoredVolume(engine()) + kVolumeStep); }
void MenuSettings::VolumeDown() { setVolume(StoredVolume(engine()) - kVolumeStep); }

void MenuSettings::ToggleFullScreen() {
  aloft::Settings& s = engine().settings();
  s.setInt(kFullScreen, s.getInt(kFullScreen) != 0 ? 0 : 1);
  Refresh();
}

void MenuSettings::ToggleKeyLabels() {
  aloft::Settings& s = engine().settings();
  s.setInt(kKeyLabels, KeyLabelsShown(s) ? 0 : 1);
  Refresh();
}

void MenuSettings::Refresh() {
  aloft::Settings& s = engine().settings();
  // Unset texts are skipped.
  if (volumeText)
    volumeText->text =
        std::to_string(static_cast<int>(std::lround(StoredVolume(engine()) * 100))) + "%";
  if (fullScreenText) fullScreenText->text = s.getInt(kFullScreen) != 0 ? "ON" : "OFF";
  if (keyLabelsText) keyLabelsText->text = KeyLabelsShown(s) ? "SHOWN" : "HIDDEN";
}

void MenuSettings::onShown() { Refresh(); }

ALOFT_REFLECT(MenuSettings) {
  ALOFT_MEMBER(volumeText);
  ALOFT_MEMBER(fullScreenText);
  ALOFT_MEMBER(keyLabelsText);
  ALOFT_MEMBER(VolumeUp);
  ALOFT_MEMBER(VolumeDown);
  ALOFT_MEMBER(ToggleFullScreen);
  ALOFT_MEMBER(ToggleKeyLabels);
  ALOFT_MEMBER(Refresh);
}
