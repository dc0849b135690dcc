/*
 * Parses a timed script into lines ordered by frame, then turns the lines due at a given frame
 * into SDL events and pushes them into SDL's queue. A script has to be loaded or parsed first,
 * since pushEvents works from the stored lines. Parsing checks only the frame number and that a
 * command follows; a command's arguments are checked when its frame comes round, so a malformed
 * event is reported during the run.
 */
#include "platform/sdl/InputScript.h"

#include <SDL.h>

#include <algorithm>
#include <sstream>

#include "platform/services/AtomicFile.h"

namespace aloft {

namespace {

std::string Where(const std::string& name, int line) {
  return name + ":" + std::to_string(line) + ": ";
}

// Stops at the first value that is missing or not a number; values read before it stay in `out`.
bool ReadNumbers(std::istringstream& in, float* out, int n) {
  for (int i = 0; i < n; ++i)
    if (!(in >> out[i])) return false;
  return true;
}

}  // namespace

bool InputScript::load(const std::string& path, std::string& error) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    error = path + ": cannot read the input script";
    return false;
  }
  return parse(text, path, error);
}

// Replaces any script held before. On failure the lines ahead of the bad one remain stored, so the
// result counts only when this returns true.
bool InputScript::parse(const std::string& text, const std::string& name, std::string& error) {
  name_ = name;
  lines_.clear();
  std::istringstream all(text);
  std::string raw;
  int number = 0;
  while (std::getline(all, raw)) {
    ++number;
    // A line holding a double quote anywhere keeps its `#`, so quoted text can contain one;
    // otherwise "30 key down J # jump" is cut to "30 key down J ".
    if (auto hash = raw.find('#'); hash != std::string::npos && raw.find('"') == std::string::npos)
      raw.resize(hash);
    std::istringstream in(raw);
    ScriptLine line;
    line.lineNumber = number;
    if (!(in >> line.frame)) {
      // The failed read leaves `in` unusable, so a fresh stream over the same line tells a blank
      // or comment-only line from text that lacks a frame number.
      std::string rest;
      if (std::istringstream(raw) >> rest) {
        error = Where(name, number) + "a line starts with the frame it happens at";
        return false;
      }
      continue;  // blank
    }
    // Equal frames are allowed, so several events can share one frame and keep their script order.
    // lastFrame() relies on this order when it takes the final line's frame.
    if (line.frame < 0 || (!lines_.empty() && line.frame < lines_.back().frame)) {
      error = Where(name, number) + "frames must not go backwards";
      return false;
    }
    in >> line.command;
    std::getline(in, line.text);
    line.text.erase(0, line.text.find_first_not_of(' '));
    // Rejoins the command and its arguments with a single space: "30   key   down J" is stored as
    // "key down J".
    line.text = line.command + (line.text.empty() ? "" : " " + line.text);
    if (line.command.empty()) {
      error = Where(name, number) + "a frame number needs a command";
      return false;
    }
    lines_.push_back(line);
  }
  return true;
}

// The returned pointers refer into `lines_` and hold only until the next load or parse. When a
// line fails, events from earlier lines of the same frame are already in the queue.
std::vector<const ScriptLine*> InputScript::pushEvents(long frame, const Letterbox& box,
                                                       std::string& error) {
  std::vector<const ScriptLine*> others;
  for (const auto& line : lines_) {
    if (line.frame != frame) continue;
    std::istringstream in(line.text);
    std::string cmd, what;
    in >> cmd;
    SDL_Event e{};
    if (cmd == "key") {
      std::string name;
      in >> what >> name;
      SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
      if (k == SDLK_UNKNOWN || (what != "down" && what != "up")) {
        error = Where(name_, line.lineNumber) + "expected: key down|up <SDL key name>";
        return others;
      }
      e.type = what == "down" ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.state = what == "down" ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = k;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
      SDL_PushEvent(&e);
    } else if (cmd == "touch") {
      long id = 0;
      float xy[2] = {0, 0};
      in >> what >> id;
      // Lifting a finger needs only its id; down and move need both coordinates.
      if ((what != "up" && !ReadNumbers(in, xy, 2)) ||
          (what != "down" && what != "move" && what != "up")) {
        error = Where(name_, line.lineNumber) + "expected: touch down|move|up <id> [x y]";
        return others;
      }
      Vec2 w = box.toWindow({xy[0], xy[1]});
      e.type = what == "down" ? SDL_FINGERDOWN : what == "move" ? SDL_FINGERMOTION : SDL_FINGERUP;
      e.tfinger.fingerId = id;
      // SDL gives finger positions as fractions of the window. In a 1920 x 1080 window, reference
      // point 200, 560 maps to pixel 300, 840 and is sent as about 0.156, 0.778.
      e.tfinger.x = w.x / static_cast<float>(box.windowWidth);
      e.tfinger.y = w.y / static_cast<float>(box.windowHeight);
      e.tfinger.pressure = 1;
      if (what == "up") {
        e.tfinger.x = e.tfinger.y = 0;  // where it lifts does not matter
      }
      SDL_PushEvent(&e);
    } else if (cmd == "mouse") {
      float xy[3] = {0, 0, 0};
      in >> what;
      const bool wheel = what == "wheel";
      // The wheel needs a third number, the notches, after the point it turns over.
      if (!ReadNumbers(in, xy, wheel ? 3 : 2) ||
          (what != "down" && what != "up" && what != "move" && !wheel)) {
        error = Where(name_, line.lineNumber) +
                "expected: mouse down|move|up <x> <y>, or mouse wheel <x> <y> <notches>";
        return others;
      }
      Vec2 w = box.toWindow({xy[0], xy[1]});
      if (wheel) {
        e.type = SDL_MOUSEWHEEL;
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        // The whole-number field drops any fraction, so half a notch gives 0 here and 0.5 in
        // `preciseY`.
        e.wheel.y = static_cast<Sint32>(xy[2]);
        e.wheel.preciseY = xy[2];
        e.wheel.mouseX = static_cast<Sint32>(w.x);
        e.wheel.mouseY = static_cast<Sint32>(w.y);
      } else if (what == "move") {
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(w.x);
        e.motion.y = static_cast<int>(w.y);
      } else {
        e.type = what == "down" ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = what == "down" ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(w.x);
        e.button.y = static_cast<int>(w.y);
      }
      SDL_PushEvent(&e);
    } else if (cmd == "pad") {
      in >> what;
      if (what == "axis") {
        std::string axis;
        float v = 0;
        in >> axis >> v;
        SDL_GameControllerAxis a = SDL_GameControllerGetAxisFromString(axis.c_str());
        if (a == SDL_CONTROLLER_AXIS_INVALID) {
          error = Where(name_, line.lineNumber) + "expected: pad axis leftx|lefty <value>";
          return others;
        }
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(a);
        // Clamping first keeps the product within 16 bits: 0.8 becomes 26213, and 2 is held to
        // 32767.
        e.caxis.value = static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * 32767);
      } else if (what == "button") {
        std::string button, state;
        in >> button >> state;
        SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(button.c_str());
        if (b == SDL_CONTROLLER_BUTTON_INVALID || (state != "down" && state != "up")) {
          error = Where(name_, line.lineNumber) + "expected: pad button <name> down|up";
          return others;
        }
        e.type = state == "down" ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(b);
      } else {
        error = Where(name_, line.lineNumber) + "expected: pad axis ... or pad button ...";
        return others;
      }
      SDL_PushEvent(&e);
    } else {
      // Left for the caller, which can run them once the frame is drawn, as a screenshot needs.
      others.push_back(&line);
    }
  }
  return others;
}

}  // namespace aloft
