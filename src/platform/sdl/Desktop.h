#pragma once
// The desktop game's window, drawing, input and sound on SDL2, behind an interface free of SDL
// types so the program's own code never includes SDL. RunDesktop() opens the window and runs
// the frame loop until the window closes (or a screenshot run ends).

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace aloft {

class Engine;
class GameObject;

struct DesktopOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool mute = false;
  float volume = -1;            // 0..1; below 0: the stored setting "volume" (default 1)
  std::string screenshotPath;   // with `frames`: save the screen after that many frames, exit
  int frames = -1;              // frames to run; -1 until the window closes
  bool fixedStep = false;       // every frame lasts exactly 1/60 s and nothing waits (CI runs)
  std::string inputScript;      // timed input events (see InputScript.h)
  std::string frameLog;         // a CSV of frame times, written at exit
  bool showFrameTimes = false;  // an overlay with frames per second
  std::string fontPath;         // empty: DejaVu Sans from the system
  std::string title = "Aloft";
  // False while a replay plays: the window's keys, mouse, touches and pads reach no game input
  // (closing the window still ends the run).
  bool liveInput = true;
  // When the program started; the first frame's time is counted from here (default: from the
  // call to RunDesktop).
  std::chrono::steady_clock::time_point launched{};
};

// An on-screen button reachable from a key (and, by its position in the list, from a gamepad
// face button): `find` returns the object to press in the current scene, or null.
struct KeyBinding {
  std::string key;     // an SDL key name: "J", "Space", "Escape"
  std::string label;   // shown on the button
  std::string action;  // what it does, for the controls panel's key list
  std::function<GameObject*(Engine&)> find;
  int gamepadButton = -1;  // 0 A, 1 B, 2 X, 3 Y, 4 back, 6 start, 9 left shoulder, 10 right
};

struct DesktopHooks {
  std::vector<KeyBinding> buttons;
  // While an object of this name is shown, its panel lists the keys ("" for none).
  std::string controlsPanel;
  // Runs before the first frame, once the window shows (load the first scene here).
  std::function<void(Engine&)> start;
  // Runs right before each engine frame, after the window's input is queued; may change the
  // frame's length (a replay gives every frame its recorded length).
  std::function<void(Engine&, double& dt)> beforeFrame;
  // Runs after every frame.
  std::function<void(Engine&, long frame)> afterFrame;
  // The window was minimised or the page went out of sight (another tab, another app).
  std::function<void(Engine&)> hidden;
  // An input script's line that is not an input event (checks and the like): returns false
  // with `error` set when it fails.
  std::function<bool(Engine&, const std::string& line, std::string& error)> scriptLine;
};

struct DesktopReport {
  long frames = 0;
  double startToFirstFrameMs = 0;  // from the program's start to the first presented frame
  double meanFrameMs = 0, p50FrameMs = 0, p99FrameMs = 0, worstFrameMs = 0;  // work per frame
  double meanGameMs = 0,
         meanDrawMs =
             0;  // the engine's frame (the scene laid out as triangles included), and the pixels
  double achievedFps = 0, p99IntervalMs = 0;  // frames shown per second of the loop, and the gaps
  double peakMemoryMb = 0;
  int scriptFailures = 0;
  std::string renderer;
  bool screenshotWritten = false;
};

// Returns the process exit code: 0, 1 when an input script check failed, 2 on a start-up
// failure (no window, no renderer) or an unwritable screenshot.
int RunDesktop(Engine& engine, const DesktopOptions& options, DesktopHooks& hooks,
               DesktopReport* report = nullptr);

}  // namespace aloft
