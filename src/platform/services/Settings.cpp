/*
 * Holds typed values in a map and mirrors the whole map to one JSON file. Construction first
 * clears leftover temporaries, then loads; after that the file is not read again, and reads are
 * answered from memory. A setter that changes something rewrites the complete file before it
 * returns. With an empty path both loading and saving are skipped, while the map works as usual.
 */
#include "platform/services/Settings.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"

namespace aloft {

namespace {
// Local time as digits, 15 characters plus the terminator, so the 32-byte buffer is ample. It
// becomes part of the name of a file that is moved aside.
std::string fileStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}
}  // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
  if (file_.empty()) return;
  clearInterruptedWrites();
  load();
}

void Settings::clearInterruptedWrites() {
  std::string problem;
  const std::size_t removed = RemoveStaleTemporaries(file_, &problem);
  if (removed > 0)
    Log::info("settings", file_.string() + ": removed " + std::to_string(removed) +
                              " temporary file(s) left by an interrupted write");
  if (!problem.empty()) Log::warn("settings", problem);
}

// Loading is all or nothing: the first bad entry ends the loop, and the entries read before it are
// dropped too. A file that does not exist is no problem and leaves loadProblem_ empty.
void Settings::load() {
  std::error_code ec;
  if (!std::filesystem::exists(file_, ec)) return;
  std::string text;
  std::string problem;
  if (!ReadWholeFile(file_, text)) {
    problem = "cannot read";
  } else {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      problem = "not a settings file (malformed or half-written JSON)";
    } else {
      for (auto it = j.begin(); it != j.end() && problem.empty(); ++it) {
        const auto& e = it.value();
        if (!e.is_object() || !e.contains("type") || !e.contains("value")) {
          problem = "entry '" + it.key() + "' is malformed";
        } else if (e["type"] == "int" && e["value"].is_number_integer()) {
          values_[it.key()] = e["value"].get<int>();
        } else if (e["type"] == "float" && e["value"].is_number()) {
          // Any JSON number is accepted here, so a float written by hand as 2 still loads as a
          // float; an int entry must be a whole number.
          values_[it.key()] = e["value"].get<float>();
        } else if (e["type"] == "string" && e["value"].is_string()) {
          values_[it.key()] = e["value"].get<std::string>();
        } else {
          problem = "entry '" + it.key() + "' has an unknown type or value";
        }
      }
    }
  }
  if (problem.empty()) return;
  values_.clear();
  // The bad file has to move away now, because the next changed value would write a new file over
  // it.
  auto aside = MoveAside(file_, ".broken-", fileStamp());
  loadProblem_ = file_.string() + ": " + problem + "; starting with empty settings" +
                 (aside.empty() ? "" : " (the old file is kept as " + aside.string() + ")");
}

// Writes each entry with its type beside the value, so that load() can restore the same
// alternative. Exactly one of the three tests matches per entry.
void Settings::save() {
  if (file_.empty()) return;
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value)) j[key] = {{"type", "int"}, {"value", *i}};
    if (auto* f = std::get_if<float>(&value)) j[key] = {{"type", "float"}, {"value", *f}};
    if (auto* s = std::get_if<std::string>(&value)) j[key] = {{"type", "string"}, {"value", *s}};
  }
  std::error_code ec;
  // An error here is ignored, since a folder that could not be made shows up as a failed write on
  // the next line. The values in memory stay as they are either way.
  std::filesystem::create_directories(file_.parent_path(), ec);
  lastSaveFailed_ = !WriteFileAtomically(file_, j.dump(1));
}

// The stored type must match, with no conversion: a key holding the float 2.5 gives the fallback
// here, although hasKey() is true for it.
int Settings::getInt(std::string_view key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  auto* v = std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  auto* v = std::get_if<float>(&it->second);
  return v ? *v : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

bool Settings::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

Settings::Kind Settings::kindOf(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return Kind::Missing;
  if (std::holds_alternative<int>(it->second)) return Kind::Int;
  if (std::holds_alternative<float>(it->second)) return Kind::Float;
  return Kind::String;
}

void Settings::setInt(std::string_view key, int value) {
  auto it = values_.find(key);
  // Variants are equal only when both type and value match, so setting int 1 over float 1.0
  // replaces the entry and saves, while int 1 over int 1 writes nothing.
  if (it != values_.end() && it->second == Entry(value)) return;
  values_[std::string(key)] = value;
  save();
}

void Settings::setFloat(std::string_view key, float value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == Entry(value)) return;
  values_[std::string(key)] = value;
  save();
}

void Settings::setString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == Entry(std::string(value))) return;
  values_[std::string(key)] = std::string(value);
  save();
}

void Settings::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  save();
}

// Saves even when the map was already empty, unlike deleteKey(), which leaves the file alone for a
// missing key.
void Settings::deleteAll() {
  values_.clear();
  save();
}

}  // namespace aloft
