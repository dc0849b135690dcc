/*
 * Each builder appends one record, or one run of values, to a ByteWriter that the caller owns, and
 * none of them checks what was written before. The caller therefore makes the stream valid or
 * damaged by the order of its calls: header, library, class record, then the member values at
 * once, then the arrays they refer to, and the end record. SmallRecord, SmallRecordValues and
 * SmallRecordArrays describe the same data as an object, as member values and as array records, so
 * a change to one must be made in the others. The Expect helpers compare a decoded record with
 * such an object.
 */
#pragma once
// Small builders for hand-made MS-NRBF streams, to show the decoder the layouts and damage a
// .NET writer or a broken disk can produce.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/GamaData.h"
#include "state/nrbf/ByteWriter.h"
#include "state/nrbf/Format.h"
#include "state/nrbf/GamaDataLayout.h"

namespace aloft::nrbf_test {

using nrbf::BinaryType;
using nrbf::ByteWriter;
using nrbf::PrimitiveType;
using nrbf::RecordType;

struct MemberSpec {
  std::string name;
  BinaryType type;
  PrimitiveType primitive;  // for Primitive and PrimitiveArray
};

// The root id has to equal the id given to the class record that is the stream's main object; the
// default fits a class written with id 1.
inline void Header(ByteWriter& w, std::int32_t rootId = 1) {
  w.record(RecordType::SerializedStreamHeader);
  w.i32(rootId);
  w.i32(-1);
  w.i32(1);
  w.i32(0);
}

// TypedClass names its library by this id, so the two must agree; its default is 2.
inline void Library(ByteWriter& w, std::int32_t id, std::string_view name = "Lib") {
  w.record(RecordType::BinaryLibrary);
  w.i32(id);
  w.lengthPrefixedString(name);
}

// ClassWithMembersAndTypes, or SystemClassWithMembersAndTypes (which has no library id).
inline void TypedClass(ByteWriter& w, RecordType tag, std::int32_t id, std::string_view name,
                       const std::vector<MemberSpec>& members, std::int32_t library = 2) {
  w.record(tag);
  w.i32(id);
  w.lengthPrefixedString(name);
  w.i32(static_cast<std::int32_t>(members.size()));
  // The layout goes by column, not by member: all names, then all type bytes, then the extra type
  // details. For an Int32 and a bool array that is two names, two type bytes, then the Int32 and
  // Boolean bytes.
  for (const auto& m : members) w.lengthPrefixedString(m.name);
  for (const auto& m : members) w.u8(static_cast<std::uint8_t>(m.type));
  // A member of another type adds nothing here, so a reader must pair these details with members
  // by their type and not by counting.
  for (const auto& m : members) {
    if (m.type == BinaryType::Primitive || m.type == BinaryType::PrimitiveArray) {
      w.u8(static_cast<std::uint8_t>(m.primitive));
    } else if (m.type == BinaryType::SystemClass) {
      w.lengthPrefixedString("System.Object");
    } else if (m.type == BinaryType::Class) {
      w.lengthPrefixedString("Other");
      w.i32(library);
    }
  }
  // The values follow this record directly, so a library id written for a system class would be
  // read as the start of its first member.
  if (tag == RecordType::ClassWithMembersAndTypes) w.i32(library);
}

inline void BoolArray(ByteWriter& w, std::int32_t id, const std::vector<bool>& values) {
  w.record(RecordType::ArraySinglePrimitive);
  w.i32(id);
  w.i32(static_cast<std::int32_t>(values.size()));
  w.u8(static_cast<std::uint8_t>(PrimitiveType::Boolean));
  // The elements follow the element type with no record tags of their own; an empty vector leaves
  // just a zero count.
  for (bool v : values) w.boolean(v);
}

// The id may belong to an object that comes later in the stream, as it does for the arrays of
// SmallRecordValues.
inline void Ref(ByteWriter& w, std::int32_t id) {
  w.record(RecordType::MemberReference);
  w.i32(id);
}

inline void Null(ByteWriter& w) { w.record(RecordType::ObjectNull); }

inline void End(ByteWriter& w) { w.record(RecordType::MessageEnd); }

// The eleven members with their types, under either name form.
inline std::vector<MemberSpec> GamaDataMembers(bool propertyNames) {
  std::vector<MemberSpec> members;
  for (const auto& m : nrbf::kGamaDataMembers) {
    nrbf::MemberLayout layout = m;
    // Works on a copy, so the shared table stays as it is. Clearing the flag gives plain names
    // throughout, while passing true changes nothing for members the table does not mark as
    // properties.
    layout.property = layout.property && propertyNames;
    const bool array = m.kind == nrbf::MemberKind::BoolArray;
    members.push_back(
        {nrbf::StoredMemberName(layout), array ? BinaryType::PrimitiveArray : BinaryType::Primitive,
         m.kind == nrbf::MemberKind::Int32 ? PrimitiveType::Int32 : PrimitiveType::Boolean});
  }
  return members;
}

// The record of the .NET fixtures: small arrays, a null one and two members sharing one.
inline GamaData SmallRecord() {
  GamaData data;
  data.CoinsCount = 5;
  data.GemCount = -7;
  data.HowManyStageIsUnlocked = 3;
  data.UnLockHeros = Array<bool>({true, false, true});
  data.UnlockIndex = 2;
  data.star_1_S = Array<bool>({false, true});
  // Matches the two references to array 4 in SmallRecordValues.
  data.star_2_S = data.star_1_S;
  data.star_3_S = Array<bool>({true});
  data.PlayingFisrtTime = true;
  return data;
}

// SmallRecord's member values as they follow its class record (arrays 3, 4 and 5 by reference),
// optionally without the first (for a test that writes CoinsCount its own way).
inline void SmallRecordValues(ByteWriter& w, bool withCoins = true) {
  // Without the first value the caller must already have written something in its place, since
  // values carry no names and are matched to members by position alone.
  if (withCoins) w.i32(5);
  w.i32(-7);
  w.i32(3);
  Ref(w, 3);
  w.i32(2);
  // UnlockStage, the one array SmallRecord leaves unset.
  Null(w);
  Ref(w, 4);
  Ref(w, 4);
  Ref(w, 5);
  w.boolean(true);
  w.boolean(false);
}

inline void SmallRecordArrays(ByteWriter& w, bool reversed = false) {
  if (reversed) {
    // Ids run 5, 4, 3 here, so a reader that paired arrays with references by order of arrival
    // would mix up UnLockHeros and star_3_S.
    BoolArray(w, 5, {true});
    BoolArray(w, 4, {false, true});
    BoolArray(w, 3, {true, false, true});
  } else {
    BoolArray(w, 3, {true, false, true});
    BoolArray(w, 4, {false, true});
    BoolArray(w, 5, {true});
  }
}

inline void ExpectSameArray(const Array<bool>& actual, const Array<bool>& expected,
                            const char* member) {
  // A failed ASSERT leaves just this helper: values() is not reached when one side is null and the
  // other is not, and the caller goes on to its next member.
  ASSERT_EQ(actual.isNull(), expected.isNull()) << member;
  if (!expected.isNull()) {
    EXPECT_EQ(actual.values(), expected.values()) << member;
  }
}

inline void ExpectSameRecord(const GamaData& actual, const GamaData& expected) {
  EXPECT_EQ(actual.CoinsCount, expected.CoinsCount);
  EXPECT_EQ(actual.GemCount, expected.GemCount);
  EXPECT_EQ(actual.HowManyStageIsUnlocked, expected.HowManyStageIsUnlocked);
  ExpectSameArray(actual.UnLockHeros, expected.UnLockHeros, "UnLockHeros");
  EXPECT_EQ(actual.UnlockIndex, expected.UnlockIndex);
  ExpectSameArray(actual.UnlockStage, expected.UnlockStage, "UnlockStage");
  ExpectSameArray(actual.star_1_S, expected.star_1_S, "star_1_S");
  ExpectSameArray(actual.star_2_S, expected.star_2_S, "star_2_S");
  ExpectSameArray(actual.star_3_S, expected.star_3_S, "star_3_S");
  EXPECT_EQ(actual.PlayingFisrtTime, expected.PlayingFisrtTime);
  EXPECT_EQ(actual.IsPlaying1stTimeFuturePenal, expected.IsPlaying1stTimeFuturePenal);
}

}  // namespace aloft::nrbf_test
