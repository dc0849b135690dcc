#pragma once
// Reads a whole MS-NRBF record stream into a small object table: the root object's class name,
// member names and member values, plus every Boolean array by object id. Everything else in the
// stream is checked and walked past, so a stream with extra members or objects still reads.
//
// Safe on hostile input: every length is checked against the bytes that remain, record counts
// and array lengths are capped, nesting is walked with an explicit stack (no recursion), and any
// malformed stream yields nullopt and a reason.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "state/nrbf/Format.h"

namespace aloft::nrbf {

// One member value of the root object.
struct MemberValue {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  PrimitiveType primitive = PrimitiveType::Null;  // Kind::Primitive
  std::uint64_t bits = 0;                         // raw value of an integer or Boolean primitive
  std::int32_t objectId = 0;                      // Kind::Reference
};

struct RootObject {
  std::string className;
  std::vector<std::string> memberNames;
  std::vector<MemberValue> values;  // one per member name, in stream order
};

struct ParsedStream {
  std::int32_t rootId = 0;
  std::optional<RootObject> root;  // empty when the root id names no class object
  // Every one-dimensional, zero-based Boolean array, by object id.
  std::unordered_map<std::int32_t, std::vector<bool>> boolArrays;
  // Every object id in the stream, to tell a dangling reference from one of another type.
  std::unordered_map<std::int32_t, RecordType> objectKinds;
};

// Never throws. On failure returns nullopt and, when `error` is given, the reason and offset.
std::optional<ParsedStream> ParseStream(std::span<const std::uint8_t> bytes,
                                        std::string* error = nullptr);

}  // namespace aloft::nrbf
