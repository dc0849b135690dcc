#pragma once
// Reads one small data file (sound recipes, pose tables, pictures) and reports a problem with
// the file, the JSON pointer of the value at fault and the reason, as a ContentError.

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace aloft {

class ContentLibrary;

class DataFileReader {
 public:
  using Json = nlohmann::json;

  // Reads and parses `relativePath` from the content folder.
  DataFileReader(ContentLibrary& content, std::string relativePath);
  // Parses `text` as if it were the file `relativePath`.
  DataFileReader(std::string relativePath, const std::string& text);

  const Json& root() const { return root_; }
  const std::string& file() const { return file_; }

  // The pointer follows the reader down while a Scope lives.
  class Scope {
   public:
    Scope(DataFileReader& r, std::string_view segment);
    Scope(DataFileReader& r, std::size_t index) : Scope(r, std::to_string(index)) {}
    ~Scope() { r_.path_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    DataFileReader& r_;
  };

  [[noreturn]] void fail(const std::string& problem) const;
  std::string pointer() const;

  const Json& object(const Json& j);
  const Json& array(const Json& j);
  void onlyKeys(const Json& object, std::initializer_list<const char*> keys);
  // A member: `fallback` when absent, or a problem when `required`.
  double number(const Json& object, const char* key, double fallback, bool required = false);
  int whole(const Json& object, const char* key, int fallback, bool required = false);
  bool flag(const Json& object, const char* key, bool fallback);
  std::string text(const Json& object, const char* key, const std::string& fallback,
                   bool required = false);
  // Exactly `n` numbers (a point, a colour...).
  std::vector<float> numbers(const Json& j, std::size_t n);

 private:
  static Json Parse(const std::string& file, const std::string& text);
  std::string file_;
  Json root_;
  std::vector<std::string> path_;
};

// What a JSON value is, for messages ("a text", "the number 3").
std::string DescribeValue(const nlohmann::json& j);

}  // namespace aloft
