#pragma once
// Timed input for the desktop game, fed through SDL's own event queue so it takes the same path
// as a player's hands. One command per line, led by the frame it happens at; `#` comments:
//
//   30 key down J           a key by its SDL name, held until "key up"
//   34 key up J
//   40 touch down 1 200 560 finger 1 at reference pixels (1280 x 720, y down)
//   45 touch move 1 280 560
//   60 touch up 1
//   70 mouse down 1000 600  / mouse up 1000 600
//   75 mouse wheel 300 400 -2  (turns the wheel two notches toward the player over that point)
//   80 pad axis leftx 0.8   (leftx, lefty; -1..1)  / pad button a down (a b x y start ...)
//   90 screenshot out.png   saves the screen after that frame
//   95 expect ...           any other line the program understands: handed to
//                           DesktopHooks::scriptLine

#include <string>
#include <vector>

#include "platform/sdl/Letterbox.h"

namespace aloft {

struct ScriptLine {
  long frame = 0;
  int lineNumber = 0;
  std::string command;  // "key", "touch", "mouse", "pad", "screenshot" or other
  std::string text;     // the line after the frame number
};

class InputScript {
 public:
  // False with `error` ("FILE:LINE: ...") when a line cannot be read.
  bool load(const std::string& path, std::string& error);
  bool parse(const std::string& text, const std::string& name, std::string& error);
  const std::vector<ScriptLine>& lines() const { return lines_; }
  long lastFrame() const { return lines_.empty() ? -1 : lines_.back().frame; }
  const std::string& name() const { return name_; }

  // Pushes the input events due at `frame` into SDL's queue; returns the other lines due then.
  std::vector<const ScriptLine*> pushEvents(long frame, const Letterbox& box, std::string& error);

 private:
  std::vector<ScriptLine> lines_;
  std::string name_;
};

}  // namespace aloft
