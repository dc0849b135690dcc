/*
 * Translates between a GamaData record and its serialized stream. Encoding collects the distinct
 * arrays first, then writes header, library, class record, member values and the arrays
 * themselves, with members pointing at arrays by object id. Decoding lets ParseStream check the
 * structure, then matches the root's members by name against kGamaDataMembers and copies each
 * value through a reader for its kind. Both directions are driven by that one table, so its order
 * and kinds define the format.
 */
#include "state/nrbf/GamaDataCodec.h"

#include <bitset>
#include <unordered_map>

#include "state/nrbf/ByteWriter.h"
#include "state/nrbf/GamaDataLayout.h"
#include "state/nrbf/StreamParser.h"

namespace aloft::nrbf {
namespace {

void WriteHeader(ByteWriter& out) {
  out.record(RecordType::SerializedStreamHeader);
  out.i32(kRootId);
  out.i32(kHeaderId);
  out.i32(kMajorVersion);
  out.i32(kMinorVersion);
}

// Writes the layout only; the values must follow directly, in the same member order. Names come
// first, then one type tag per member, then the extra type information.
void WriteClassRecord(ByteWriter& out) {
  out.record(RecordType::ClassWithMembersAndTypes);
  out.i32(kRootId);
  out.lengthPrefixedString(kGamaDataClassName);
  out.i32(static_cast<std::int32_t>(kGamaDataMembers.size()));
  for (const auto& member : kGamaDataMembers) out.lengthPrefixedString(StoredMemberName(member));
  for (const auto& member : kGamaDataMembers) {
    out.u8(static_cast<std::uint8_t>(
        member.kind == MemberKind::BoolArray ? BinaryType::PrimitiveArray : BinaryType::Primitive));
  }
  // Each member adds exactly one byte here because the table uses only primitives and primitive
  // arrays. For an array the byte names the element type.
  for (const auto& member : kGamaDataMembers) {
    out.u8(static_cast<std::uint8_t>(member.kind == MemberKind::Int32 ? PrimitiveType::Int32
                                                                      : PrimitiveType::Boolean));
  }
  out.i32(kGamaDataLibraryId);
}

// Returns false so that a caller can record the reason and leave in one statement.
bool Fail(std::string* error, const char* reason) {
  if (error) *error = reason;
  return false;
}

bool ReadInt(const MemberValue& value, std::int32_t& out, std::string* error) {
  if (value.kind == MemberValue::Kind::Null) return true;  // left at its default
  if (value.kind != MemberValue::Kind::Primitive || value.primitive != PrimitiveType::Int32) {
    return Fail(error, "an Int32 member holds another type");
  }
  // The parser stores the four bytes zero-extended, so -1 arrives as 0xFFFFFFFF. Narrowing to 32
  // bits and then changing the sign restores it.
  out = static_cast<std::int32_t>(static_cast<std::uint32_t>(value.bits));
  return true;
}

bool ReadBool(const MemberValue& value, bool& out, std::string* error) {
  if (value.kind == MemberValue::Kind::Null) return true;
  if (value.kind != MemberValue::Kind::Primitive || value.primitive != PrimitiveType::Boolean) {
    return Fail(error, "a Boolean member holds another type");
  }
  out = value.bits != 0;
  return true;
}

// Arrays are built once per object id, so members that shared an array share it again.
bool ReadArray(const MemberValue& value, ParsedStream& stream,
               std::unordered_map<std::int32_t, Array<bool>>& built, Array<bool>& out,
               std::string* error) {
  if (value.kind == MemberValue::Kind::Null) return true;
  if (value.kind != MemberValue::Kind::Reference) {
    return Fail(error, "an array member holds a primitive");
  }
  // This lookup must come before the one in the stream: the first use moves the vector out, so a
  // second member with the same id would otherwise get an emptied array.
  if (const auto done = built.find(value.objectId); done != built.end()) {
    out = done->second;
    return true;
  }
  const auto found = stream.boolArrays.find(value.objectId);
  if (found == stream.boolArrays.end()) {
    return Fail(error, "an array member refers to something that is not a Boolean array");
  }
  out = Array<bool>(std::move(found->second));
  // Keeps a copy of the handle under the object id for later members that refer to the same array.
  built.emplace(value.objectId, out);
  return true;
}

// Any failure drops the whole record, so a caller never receives one that is half filled.
std::optional<GamaData> Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  std::optional<ParsedStream> stream = ParseStream(bytes, error);
  if (!stream) return std::nullopt;
  // The parser sets the root only when a class record carries the id named in the header. That id
  // may also belong to an array or string, or to nothing at all.
  if (!stream->root) {
    Fail(error, "the root object is not a class");
    return std::nullopt;
  }
  const RootObject& root = *stream->root;
  if (root.className != kGamaDataClassName) {
    Fail(error, "the root object is not a GamaData record");
    return std::nullopt;
  }

  GamaData data;
  std::bitset<kGamaDataMembers.size()> seen;
  std::unordered_map<std::int32_t, Array<bool>> built;
  // Walks the stream's members, not the table's, so their order is free and absent ones keep the
  // defaults of GamaData. The names and values run in parallel: the parser accepts the end record
  // only after every member has its value.
  for (std::size_t i = 0; i < root.memberNames.size(); ++i) {
    const std::string_view name = PlainMemberName(root.memberNames[i]);
    std::size_t index = 0;
    while (index < kGamaDataMembers.size() && kGamaDataMembers[index].name != name) ++index;
    if (index == kGamaDataMembers.size()) continue;  // a member this record does not know
    // Compared after the name is reduced to its plain form, so a field X and a backing field for X
    // count as the same member.
    if (seen.test(index)) {
      Fail(error, "a member is stored twice");
      return std::nullopt;
    }
    seen.set(index);
    const MemberLayout& member = kGamaDataMembers[index];
    const MemberValue& value = root.values[i];
    bool ok = false;
    switch (member.kind) {
      case MemberKind::Int32:
        ok = ReadInt(value, data.*member.int32, error);
        break;
      case MemberKind::Boolean:
        ok = ReadBool(value, data.*member.boolean, error);
        break;
      case MemberKind::BoolArray:
        ok = ReadArray(value, *stream, built, data.*member.array, error);
        break;
    }
    if (!ok) return std::nullopt;
  }
  return data;
}

}  // namespace

// Works in two passes because a member's reference has to name an id before the array with that id
// is written.
std::vector<std::uint8_t> EncodeGamaData(const GamaData& data) {
  // Distinct non-null arrays in member order; each gets the next object id.
  std::vector<const Array<bool>*> arrays;
  std::size_t payload = 0;
  for (const auto& member : kGamaDataMembers) {
    if (member.kind != MemberKind::BoolArray) continue;
    const Array<bool>& array = data.*member.array;
    if (array.isNull()) continue;
    // The parser refuses longer arrays, so writing one would produce a file that cannot be loaded
    // again.
    if (array.size() > static_cast<std::size_t>(kMaxArrayLength)) return {};
    bool shared = false;
    for (const auto* earlier : arrays) shared = shared || earlier->sameStorage(array);
    if (!shared) {
      arrays.push_back(&array);
      // One byte per entry plus 10 for the record: tag 1, id 4, length 4, element type 1.
      payload += array.size() + 10;
    }
  }

  ByteWriter out;
  // Only a size estimate to limit reallocation; the buffer still grows if the rest needs more than
  // 512 bytes.
  out.reserve(payload + 512);
  WriteHeader(out);
  out.record(RecordType::BinaryLibrary);
  out.i32(kGamaDataLibraryId);
  out.lengthPrefixedString(kGamaDataLibraryName);
  WriteClassRecord(out);

  // The id is kFirstArrayId plus the array's position in the list: with ids from 3, the second
  // distinct array is 4. Every non-null array shares storage with a listed one, so the search ends
  // on a match.
  auto idOf = [&arrays](const Array<bool>& array) {
    std::int32_t id = kFirstArrayId;
    for (const auto* written : arrays) {
      if (written->sameStorage(array)) break;
      ++id;
    }
    return id;
  };
  // Primitive values are written bare, since the class record already gave their types. Array
  // members need a record tag to tell null from a reference.
  for (const auto& member : kGamaDataMembers) {
    switch (member.kind) {
      case MemberKind::Int32:
        out.i32(data.*member.int32);
        break;
      case MemberKind::Boolean:
        out.boolean(data.*member.boolean);
        break;
      case MemberKind::BoolArray:
        if ((data.*member.array).isNull()) {
          out.record(RecordType::ObjectNull);
        } else {
          out.record(RecordType::MemberReference);
          out.i32(idOf(data.*member.array));
        }
        break;
    }
  }

  // Must count up from the same start and in the same order as idOf, or the references would point
  // at the wrong arrays.
  std::int32_t id = kFirstArrayId;
  for (const auto* array : arrays) {
    out.record(RecordType::ArraySinglePrimitive);
    out.i32(id++);
    out.i32(static_cast<std::int32_t>(array->size()));
    out.u8(static_cast<std::uint8_t>(PrimitiveType::Boolean));
    for (bool entry : array->values()) out.boolean(entry);
  }
  out.record(RecordType::MessageEnd);
  return out.take();
}

// ParseStream handles its own exceptions; this catch covers the copying into the record that
// follows it.
std::optional<GamaData> DecodeGamaData(std::span<const std::uint8_t> bytes, std::string* error) {
  try {
    return Decode(bytes, error);
  } catch (...) {  // only allocation can throw; never let it out of the save path
    if (error) *error = "out of memory";
    return std::nullopt;
  }
}

}  // namespace aloft::nrbf
