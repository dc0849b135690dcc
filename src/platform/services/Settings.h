#pragma once
// Stored key-value settings: int, float and text values under text keys, kept in one JSON file
// in the persistent data folder and written atomically whenever a value changes. A missing key
// reads as 0 or empty. A file that cannot be read is moved aside and the settings start empty.
// Temporary files that interrupted writes left in the folder are removed when the file is opened.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace aloft {

class Settings {
 public:
  // With an empty path the settings live in memory only.
  explicit Settings(std::filesystem::path file = {});

  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  std::string getString(std::string_view key, std::string_view fallback = "") const;
  bool hasKey(std::string_view key) const;
  enum class Kind { Missing, Int, Float, String };
  Kind kindOf(std::string_view key) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  const std::filesystem::path& file() const { return file_; }
  // Why the last load started empty, or "" if it did not.
  const std::string& loadProblem() const { return loadProblem_; }
  bool lastSaveFailed() const { return lastSaveFailed_; }

 private:
  using Entry = std::variant<int, float, std::string>;
  // Removes temporaries of writes killed before their rename (one that another running game is
  // writing now is locked and stays).
  void clearInterruptedWrites();
  void load();
  void save();

  std::filesystem::path file_;
  std::map<std::string, Entry, std::less<>> values_;
  std::string loadProblem_;
  bool lastSaveFailed_ = false;
};

}  // namespace aloft
