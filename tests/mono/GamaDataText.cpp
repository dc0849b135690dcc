/*
 * Turns a GamaData record into lines of text and back, with kGamaDataMembers driving both
 * directions so that names, kinds and order agree. Parsing first gathers the lines into a map by
 * name, then walks the table and fills the record through member pointers. Formatting walks the
 * same table and writes one line per member. Arrays are written as runs of true indices, and an
 * array that shares storage with an earlier member is written as a reference to it.
 */
#include "GamaDataText.h"

#include <charconv>
#include <map>
#include <sstream>

#include "state/nrbf/GamaDataLayout.h"

namespace aloft::interop {
namespace {

using nrbf::kGamaDataMembers;
using nrbf::MemberKind;

// Succeeds only if the number takes up the whole text: "12x" stops at the x, so ptr is not end,
// and empty text or a leading space or plus sign fails in from_chars.
bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// For "200:0-3,8,10" the length is 200 and the runs set indices 0 to 3, 8 and 10.
std::optional<Array<bool>> ParseArray(const std::string& text) {
  const auto colon = text.find(':');
  long long length = 0;
  if (colon == std::string::npos || !ParseInt(text.substr(0, colon), length) || length < 0) {
    return std::nullopt;
  }
  auto array = Array<bool>::Make(static_cast<std::size_t>(length));
  std::stringstream runs(text.substr(colon + 1));
  std::string run;
  while (std::getline(runs, run, ',')) {
    const auto dash = run.find('-');
    long long first = 0, last = 0;
    // Without a dash, find gives npos and substr takes the whole run, so "8" sets first and last
    // to 8. A run starting with a dash leaves empty text here and is refused.
    if (!ParseInt(run.substr(0, dash), first)) return std::nullopt;
    last = first;
    if (dash != std::string::npos && !ParseInt(run.substr(dash + 1), last)) return std::nullopt;
    // Must come before the writes below: with length 4, the run "2-4" is refused because index 4
    // is past the end.
    if (first < 0 || last < first || last >= length) return std::nullopt;
    for (long long i = first; i <= last; ++i) array[static_cast<std::size_t>(i)] = true;
  }
  return array;
}

// Five elements with 0, 1, 2 and 4 true give "5:0-2,4"; a run of one index is written without a
// dash.
std::string FormatArray(const Array<bool>& array) {
  std::string out = std::to_string(array.size()) + ":";
  bool firstRun = true;
  for (std::size_t i = 0; i < array.size();) {
    if (!array[i]) {
      ++i;
      continue;
    }
    std::size_t last = i;
    while (last + 1 < array.size() && array[last + 1]) ++last;
    out += (firstRun ? "" : ",") + std::to_string(i);
    if (last > i) out += "-" + std::to_string(last);
    firstRun = false;
    i = last + 1;
  }
  return out;
}

}  // namespace

std::optional<GamaData> ParseGamaDataText(const std::string& text, std::string* error) {
  std::map<std::string, std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // getline removes only the newline, so in a CRLF file "true" would otherwise keep a carriage
    // return and read as false.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      *error = "no '=' in line: " + line;
      return std::nullopt;
    }
    // Line order does not matter, and a repeated name keeps its last value.
    lines[line.substr(0, eq)] = line.substr(eq + 1);
  }
  GamaData data;
  for (const auto& member : kGamaDataMembers) {
    const auto found = lines.find(std::string(member.name));
    if (found == lines.end()) {
      *error = "missing member " + std::string(member.name);
      return std::nullopt;
    }
    const std::string& value = found->second;
    long long number = 0;
    switch (member.kind) {
      case MemberKind::Int32:
        if (!ParseInt(value, number)) {
          *error = "bad integer for " + std::string(member.name);
          return std::nullopt;
        }
        data.*member.int32 = static_cast<std::int32_t>(number);
        break;
      case MemberKind::Boolean:
        data.*member.boolean = value == "true";
        break;
      case MemberKind::BoolArray:
        if (value == "null") break;
        if (value.starts_with("@")) {
          // Members are filled in table order, so an array member that comes earlier in the table
          // already has its value here.
          for (const auto& earlier : kGamaDataMembers) {
            if (earlier.kind == MemberKind::BoolArray && earlier.name == value.substr(1)) {
              data.*member.array = data.*earlier.array;
            }
          }
          break;
        }
        if (auto array = ParseArray(value)) {
          data.*member.array = *array;
          break;
        }
        *error = "bad array for " + std::string(member.name);
        return std::nullopt;
    }
  }
  return data;
}

std::string FormatGamaDataText(const GamaData& data) {
  std::string out;
  for (std::size_t i = 0; i < kGamaDataMembers.size(); ++i) {
    const auto& member = kGamaDataMembers[i];
    out += std::string(member.name) + "=";
    switch (member.kind) {
      case MemberKind::Int32:
        out += std::to_string(data.*member.int32);
        break;
      case MemberKind::Boolean:
        out += data.*member.boolean ? "true" : "false";
        break;
      case MemberKind::BoolArray: {
        const Array<bool>& array = data.*member.array;
        std::string shared;
        // The search starts at the first member and stops at the first match, so when three
        // members share one array, the second and third both name the first.
        for (std::size_t j = 0; j < i && shared.empty() && !array.isNull(); ++j) {
          const auto& earlier = kGamaDataMembers[j];
          if (earlier.kind == MemberKind::BoolArray && (data.*earlier.array).sameStorage(array)) {
            shared = "@" + std::string(earlier.name);
          }
        }
        out += array.isNull() ? "null" : !shared.empty() ? shared : FormatArray(array);
        break;
      }
    }
    out += "\n";
  }
  return out;
}

}  // namespace aloft::interop
