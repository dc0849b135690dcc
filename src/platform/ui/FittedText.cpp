#include "platform/ui/FittedText.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registrar.h"
#include "platform/render/Canvas.h"
#include "platform/ui/Widgets.h"

namespace aloft {

namespace {

// The renderer draws text at 0.85 of its nominal size; advances in ems of that size.
constexpr float kDrawnShare = 0.85f;

float Advance(unsigned char c) {
  switch (c) {
    case ' ':
      return 0.35f;
    case 'i':
    case 'j':
    case 'l':
    case 'I':
    case '.':
    case ',':
    case ':':
    case ';':
    case '\'':
    case '!':
    case '|':
      return 0.38f;
    case 'f':
    case 't':
    case 'r':
    case '(':
    case ')':
    case '-':
      return 0.5f;
    case 'm':
    case 'w':
    case 'M':
    case 'W':
      return 1.05f;
    default:
      break;
  }
  if (c >= 'A' && c <= 'Z') return 0.8f;
  if (c >= '0' && c <= '9') return 0.72f;
  if (c >= 'a' && c <= 'z') return 0.7f;
  if (c >= 0x80) return 0.8f;  // the lead byte of a letter beyond ASCII; its tail bytes add none
  return 0.75f;
}

float CharWidth(unsigned char c) { return (c >= 0x80 && c < 0xC0) ? 0 : Advance(c); }

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == '\n')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The length of the first code point of `s` from byte `i`.
std::size_t CodePointEnd(const std::string& s, std::size_t i) {
  std::size_t next = i + 1;
  while (next < s.size() && (static_cast<unsigned char>(s[next]) & 0xC0) == 0x80) ++next;
  return next;
}

// Words flow onto lines no wider than `width`; a word wider than a line is cut between letters.
std::vector<std::string> Wrap(const std::string& text, float width, float size,
                              bool* cutWord = nullptr) {
  std::vector<std::string> out;
  for (const std::string& para : SplitLines(text)) {
    std::vector<std::string> words(1);
    for (char c : para) {
      if (c != ' ')
        words.back() += c;
      else if (!words.back().empty())
        words.emplace_back();
    }
    std::string line;
    for (std::string& word : words) {
      if (word.empty()) continue;
      std::string candidate = line.empty() ? word : line + " " + word;
      if (TextWidth(candidate, size) <= width) {
        line = std::move(candidate);
        continue;
      }
      if (!line.empty()) out.push_back(line);
      while (TextWidth(word, size) > width) {
        std::size_t cut = CodePointEnd(word, 0);
        for (std::size_t next = cut; next < word.size(); next = CodePointEnd(word, next)) {
          if (TextWidth(std::string_view(word).substr(0, CodePointEnd(word, next)), size) > width)
            break;
          cut = CodePointEnd(word, next);
        }
        if (cut >= word.size()) break;
        if (cutWord) *cutWord = true;
        out.push_back(word.substr(0, cut));
        word.erase(0, cut);
      }
      line = word;
    }
    out.push_back(line);
  }
  return out;
}

}  // namespace

float TextWidth(std::string_view text, float fontSize) {
  float em = 0;
  for (char c : text) em += CharWidth(static_cast<unsigned char>(c));
  return em * fontSize * kDrawnShare;
}

float LineHeight(float fontSize, float lineSpacing) { return fontSize * lineSpacing; }

TextFit FitText(const std::string& text, Vec2 box, float maxFontSize, float minFontSize, bool wrap,
                float lineSpacing) {
  TextFit fit;
  // Sizes come from content: keep the search to sizes a screen can show.
  constexpr float kLargestSize = 400;
  minFontSize = std::clamp(minFontSize, 1.0f, kLargestSize);
  maxFontSize = std::clamp(maxFontSize, minFontSize, kLargestSize);
  auto fitsAt = [&](float size, bool allowCuts, std::vector<std::string>& lines) {
    bool cut = false;
    lines = wrap ? Wrap(text, box.x, size, &cut) : SplitLines(text);
    bool ok = LineHeight(size, lineSpacing) * static_cast<float>(lines.size()) <= box.y + 1e-3f;
    for (const auto& l : lines) ok = ok && TextWidth(l, size) <= box.x + 1e-3f;
    return ok && (allowCuts || !cut);
  };
  // Whole sizes from the largest down: the first that fits with every word whole wins; at the
  // smallest size a word too long for any line is cut between letters.
  for (float size = std::floor(maxFontSize); size > minFontSize + 1e-3f; size -= 1) {
    if (fitsAt(size, false, fit.lines)) {
      fit.fontSize = size;
      fit.fits = true;
      return fit;
    }
  }
  fit.fontSize = minFontSize;
  fit.fits = fitsAt(minFontSize, true, fit.lines);
  return fit;
}

void FittedText::refit() {
  const Text* text = getComponent<Text>();
  const UIRect* rect = getComponent<UIRect>();
  if (!text) return;
  const Vec2 box = rect ? rect->size : Vec2{100, 100};
  const float top = maxFontSize > 0 ? maxFontSize : text->fontSize;
  const Settings now{text->text, box, top, minFontSize, lineSpacing, wrap};
  if (hasFit() && now == last_) return;
  last_ = now;
  TextFit fit = FitText(text->text, box, top, std::min(minFontSize, top), wrap, lineSpacing);
  fittedFontSize = fit.fontSize;
  fits = fit.fits;
  lineCount = static_cast<int>(fit.lines.size());
  fittedText.clear();
  for (std::size_t i = 0; i < fit.lines.size(); ++i) {
    if (i) fittedText += '\n';
    fittedText += fit.lines[i];
  }
}

}  // namespace aloft

using aloft::FittedText;

ALOFT_REFLECT(FittedText) {
  r.noCallbacks();
  ALOFT_MEMBER(minFontSize);
  ALOFT_MEMBER(maxFontSize);
  ALOFT_MEMBER(wrap);
  ALOFT_MEMBER(lineSpacing);
  ALOFT_MEMBER(fittedFontSize);
  ALOFT_MEMBER(fittedText);
  ALOFT_MEMBER(lineCount);
  ALOFT_MEMBER(fits);
}
