/*
 * Parses a data file once and offers typed getters that check a value's kind, and for numbers its
 * range, before returning it. A path of segments grows as callers and getters step into values,
 * and a failed check throws with the file and that path. A missing key gives the fallback or,
 * where the caller requires it, an error, while a present key of the wrong kind is refused.
 */
#include "platform/content/DataFileReader.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"

namespace aloft {

// Scalars are shown with their value, and dump() keeps the quotes, so the text "5" and the number
// 5 read differently; lists and objects are only named.
std::string DescribeValue(const nlohmann::json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return j.get<bool>() ? "true" : "false";
  if (j.is_number()) return "the number " + j.dump();
  if (j.is_string()) return "the text " + j.dump();
  if (j.is_array()) return "a list";
  return "an object";
}

DataFileReader::Json DataFileReader::Parse(const std::string& file, const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    throw ContentError(file, "/", std::string("not valid JSON: ") + e.what());
  }
}

// Members are initialised in the order the class declares them, so file_ must be declared before
// root_, which reads it here.
DataFileReader::DataFileReader(ContentLibrary& content, std::string relativePath)
    : file_(std::move(relativePath)), root_(Parse(file_, content.readText(file_))) {}

DataFileReader::DataFileReader(std::string relativePath, const std::string& text)
    : file_(std::move(relativePath)), root_(Parse(file_, text)) {}

// Escapes on entry, so pointer() can join the segments as they are.
DataFileReader::Scope::Scope(DataFileReader& r, std::string_view segment) : r_(r) {
  r_.path_.push_back(EscapePointerSegment(segment));
}

std::string DataFileReader::pointer() const {
  std::string p;
  for (const auto& s : path_) p += "/" + s;
  return p.empty() ? "/" : p;
}

void DataFileReader::fail(const std::string& problem) const {
  throw ContentError(file_, pointer(), problem);
}

const DataFileReader::Json& DataFileReader::object(const Json& j) {
  if (!j.is_object()) fail("expected an object, got " + DescribeValue(j));
  return j;
}

const DataFileReader::Json& DataFileReader::array(const Json& j) {
  if (!j.is_array()) fail("expected a list, got " + DescribeValue(j));
  return j;
}

// Expects an object, checked beforehand with object(): key() throws on the elements of a list.
void DataFileReader::onlyKeys(const Json& j, std::initializer_list<const char*> keys) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
      continue;
    std::string list;
    for (const char* k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
    Scope s(*this, it.key());
    fail("unknown key (known here: " + list + ")");
  }
}

double DataFileReader::number(const Json& j, const char* key, double fallback, bool required) {
  if (!j.contains(key)) {
    // Reported before the key's scope opens, so the place is the object that lacks the key.
    if (required) fail(std::string("'") + key + "' is missing");
    return fallback;
  }
  Scope s(*this, key);
  if (!j[key].is_number()) fail("expected a number, got " + DescribeValue(j[key]));
  const double v = j[key].get<double>();
  if (!std::isfinite(v)) fail("expected a finite number");
  return v;
}

int DataFileReader::whole(const Json& j, const char* key, int fallback, bool required) {
  if (!j.contains(key)) {
    if (required) fail(std::string("'") + key + "' is missing");
    return fallback;
  }
  Scope s(*this, key);
  const Json& v = j[key];
  // Both limits are included: 1000000 passes and 1000001 fails. A number written as 3.0 is stored
  // as a float and is refused too.
  if (!v.is_number_integer() || v.get<long long>() < -1000000 || v.get<long long>() > 1000000)
    fail("expected a whole number, got " + DescribeValue(v));
  return v.get<int>();
}

bool DataFileReader::flag(const Json& j, const char* key, bool fallback) {
  if (!j.contains(key)) return fallback;
  Scope s(*this, key);
  if (!j[key].is_boolean()) fail("expected true or false, got " + DescribeValue(j[key]));
  return j[key].get<bool>();
}

std::string DataFileReader::text(const Json& j, const char* key, const std::string& fallback,
                                 bool required) {
  if (!j.contains(key)) {
    if (required) fail(std::string("'") + key + "' is missing");
    return fallback;
  }
  Scope s(*this, key);
  if (!j[key].is_string()) fail("expected a text, got " + DescribeValue(j[key]));
  return j[key].get<std::string>();
}

std::vector<float> DataFileReader::numbers(const Json& j, std::size_t n) {
  if (!j.is_array() || j.size() != n)
    fail("expected a list of " + std::to_string(n) + " numbers, got " + DescribeValue(j));
  std::vector<float> out;
  for (std::size_t i = 0; i < n; ++i) {
    Scope s(*this, i);
    if (!j[i].is_number()) fail("expected a number, got " + DescribeValue(j[i]));
    out.push_back(j[i].get<float>());
    // Checked after narrowing: 1e39 is finite as a double but infinite as a float.
    if (!std::isfinite(out.back())) fail("expected a finite number");
  }
  return out;
}

}  // namespace aloft
