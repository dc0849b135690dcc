// The decoder reads the layouts a .NET writer may produce for this record, not only ours:
// either member name form, any library, arrays anywhere, other class record kinds, null runs
// and members it does not know.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state/nrbf/GamaDataCodec.h"
#include "unit/state/NrbfTestStreams.h"

namespace aloft {
namespace {

using namespace nrbf_test;  // NOLINT: the stream builders read best unqualified

// Gives each stream a writer of its own, so nothing carries over from one case to the next.
std::vector<std::uint8_t> Build(const std::function<void(ByteWriter&)>& body) {
  ByteWriter w;
  body(w);
  return w.take();
}

// ASSERT_TRUE cannot be used in a function that returns a value. A failed decode is therefore
// recorded with EXPECT_TRUE and an empty record is returned, so the caller's own checks run on and
// may fail as well.
GamaData DecodeOrFail(const std::vector<std::uint8_t>& bytes) {
  std::string error;
  auto decoded = DecodeGamaData(bytes, &error);
  EXPECT_TRUE(decoded) << error;
  return decoded.value_or(GamaData{});
}

struct LayoutCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

// The streams differ in layout but must all carry the values of SmallRecord, including one array
// shared by star_1_S and star_2_S, because a single test compares them all with it.
std::vector<LayoutCase> SmallRecordLayouts() {
  std::vector<LayoutCase> cases;
  auto add = [&cases](const char* name, std::vector<std::uint8_t> bytes) {
    cases.push_back({name, std::move(bytes)});
  };
  // Builds the usual order of records, varying just the member name form and the library name. The
  // class name stays the same, so a library name must not decide whether a file is accepted.
  auto standard = [](bool propertyNames, std::string_view library) {
    return Build([=](ByteWriter& w) {
      Header(w);
      Library(w, 2, library);
      TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData",
                 GamaDataMembers(propertyNames));
      SmallRecordValues(w);
      SmallRecordArrays(w);
      End(w);
    });
  };
  add("backing field names", standard(true, nrbf::kGamaDataLibraryName));
  add("plain field names", standard(false, nrbf::kGamaDataLibraryName));
  add("an empty library name", standard(true, ""));
  add("another library", standard(false, "Game.Core, Version=2.1.0.0, Culture=neutral"));
  // Takes the plain name for the even positions: 0, 2, 4, 6, 8 and 10 are plain and the other five
  // keep the backing field form. The form has to be recognised per member, not once per file.
  add("names of both forms mixed", Build([](ByteWriter& w) {
        auto members = GamaDataMembers(true);
        const auto plain = GamaDataMembers(false);
        for (std::size_t i = 0; i < members.size(); i += 2) members[i] = plain[i];
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", members);
        SmallRecordValues(w);
        SmallRecordArrays(w);
        End(w);
      }));
  // Here the references point backwards, to arrays already read when the member values come.
  add("arrays before the class record", Build([](ByteWriter& w) {
        Header(w);
        SmallRecordArrays(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", GamaDataMembers(true));
        SmallRecordValues(w);
        End(w);
      }));
  add("arrays after it in reverse order", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", GamaDataMembers(true));
        SmallRecordValues(w);
        SmallRecordArrays(w, true);
        End(w);
      }));
  // Array 4 is known before the class record, while 5 and 3 follow it out of order. Library 8 is
  // used by nothing and has to be passed over.
  add("arrays on both sides, a library between", Build([](ByteWriter& w) {
        Header(w);
        BoolArray(w, 4, {false, true});
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", GamaDataMembers(true));
        SmallRecordValues(w);
        BoolArray(w, 5, {true});
        Library(w, 8, "Unused");
        BoolArray(w, 3, {true, false, true});
        End(w);
      }));
  // An array record can itself be a member's value: it fills the member and defines its id in one
  // go. The reference to 4 right after it then makes star_2_S share the array just given to
  // star_1_S.
  add("arrays written in place of their references", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", GamaDataMembers(true));
        w.i32(5);
        w.i32(-7);
        w.i32(3);
        BoolArray(w, 3, {true, false, true});
        w.i32(2);
        Null(w);
        BoolArray(w, 4, {false, true});
        Ref(w, 4);
        BoolArray(w, 5, {true});
        w.boolean(true);
        w.boolean(false);
        End(w);
      }));
  // A system class record carries no library id, so the stream has no library record either.
  add("system class record", Build([](ByteWriter& w) {
        Header(w);
        TypedClass(w, RecordType::SystemClassWithMembersAndTypes, 1, "GamaData",
                   GamaDataMembers(false));
        SmallRecordValues(w);
        SmallRecordArrays(w);
        End(w);
      }));
  // This record kind lists names but no types. The decoder cannot know from the layout how wide a
  // value is, so each number and Boolean comes in a record that states its own type. References
  // and nulls are records already and need no such wrapping.
  add("class record without member types", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        w.record(RecordType::ClassWithMembers);
        w.i32(1);
        w.lengthPrefixedString("GamaData");
        w.i32(11);
        for (const auto& m : GamaDataMembers(true)) w.lengthPrefixedString(m.name);
        // The library id, which follows the member names in this record kind.
        w.i32(2);
        auto typedInt = [&w](std::int32_t value) {
          w.record(RecordType::MemberPrimitiveTyped);
          w.u8(static_cast<std::uint8_t>(PrimitiveType::Int32));
          w.i32(value);
        };
        auto typedBool = [&w](bool value) {
          w.record(RecordType::MemberPrimitiveTyped);
          w.u8(static_cast<std::uint8_t>(PrimitiveType::Boolean));
          w.boolean(value);
        };
        typedInt(5);
        typedInt(-7);
        typedInt(3);
        Ref(w, 3);
        typedInt(2);
        Null(w);
        Ref(w, 4);
        Ref(w, 4);
        Ref(w, 5);
        typedBool(true);
        typedBool(false);
        SmallRecordArrays(w);
        End(w);
      }));
  // Object 9 comes first and holds nothing but zeros, nulls and false. It is there to define the
  // layout; the header names object 1 as the root, so none of object 9's values may end up in the
  // result.
  add("root re-using an earlier object's layout", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 9, "GamaData", GamaDataMembers(true));
        w.i32(0);
        w.i32(0);
        w.i32(0);
        Null(w);
        w.i32(0);
        w.record(RecordType::ObjectNullMultiple256);
        // One run for UnlockStage and the three star tables, which makes 3 + 1 + 1 + 4 + 2 = 11
        // values in total.
        w.u8(4);
        w.boolean(false);
        w.boolean(false);
        w.record(RecordType::ClassWithId);
        // Own id first, then the id of the object whose names and types apply. The member values
        // follow directly.
        w.i32(1);
        w.i32(9);
        SmallRecordValues(w);
        SmallRecordArrays(w);
        End(w);
      }));
  // The decoder keeps none of the extra values, but it must know the size of each to find the next
  // member. A mistake in one of the first five would shift all of the record's own values.
  add("members of unknown types around ours", Build([](ByteWriter& w) {
        // Extra members first and last, each of a type the record does not have.
        std::vector<MemberSpec> members = {
            {"name", BinaryType::String, PrimitiveType::Null},
            {"ticks", BinaryType::Primitive, PrimitiveType::Int64},
            {"speed", BinaryType::Primitive, PrimitiveType::Double},
            {"price", BinaryType::Primitive, PrimitiveType::Decimal},
            {"initial", BinaryType::Primitive, PrimitiveType::Char},
        };
        for (const auto& m : GamaDataMembers(true)) members.push_back(m);
        members.push_back({"owner", BinaryType::Class, PrimitiveType::Null});
        members.push_back({"boxed", BinaryType::Object, PrimitiveType::Null});
        members.push_back({"history", BinaryType::ObjectArray, PrimitiveType::Null});
        members.push_back({"grid", BinaryType::Object, PrimitiveType::Null});
        members.push_back({"tags", BinaryType::StringArray, PrimitiveType::Null});
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", members);
        w.record(RecordType::BinaryObjectString);
        w.i32(20);
        w.lengthPrefixedString("player one");
        // The low half of the Int64 comes first, so 1 and then 0 make the value 1.
        w.i32(1);
        w.i32(0);  // ticks: eight bytes
        w.i32(0);
        w.i32(0x3FF00000);  // speed: 1.0
        // A Decimal is stored as text with a length in front, not as a fixed number of bytes.
        w.lengthPrefixedString("19.99");
        w.u8(0xC3);  // initial: a two-byte UTF-8 character
        w.u8(0xA9);
        SmallRecordValues(w);
        // The owner, object 21, is defined near the end of the stream, so this reference stays
        // open until then.
        Ref(w, 21);
        // The member is declared as a plain object, so its number, an Int64 of 7, has to bring its
        // type along.
        w.record(RecordType::MemberPrimitiveTyped);
        w.u8(static_cast<std::uint8_t>(PrimitiveType::Int64));
        w.i32(7);
        w.i32(0);
        // history: a million-entry object array, almost all nulls, written in place.
        w.record(RecordType::ArraySingleObject);
        w.i32(22);
        w.i32(1'000'000);
        w.record(RecordType::ObjectNullMultiple);
        // Together with the reference below this makes exactly 1,000,000 entries. The run takes
        // only a few bytes, so an object array's length cannot be judged by the bytes left in the
        // stream.
        w.i32(999'999);
        Ref(w, 20);
        // grid: a 2 x 3 Int32 array.
        w.record(RecordType::BinaryArray);
        w.i32(23);
        w.u8(static_cast<std::uint8_t>(nrbf::BinaryArrayType::Rectangular));
        // The rank, 2, and then one length per dimension. The elements follow in a single row, 2 *
        // 3 = 6 of them.
        w.i32(2);
        w.i32(2);
        w.i32(3);
        w.u8(static_cast<std::uint8_t>(BinaryType::Primitive));
        w.u8(static_cast<std::uint8_t>(PrimitiveType::Int32));
        for (int i = 0; i < 6; ++i) w.i32(i);
        w.record(RecordType::ArraySingleString);
        w.i32(24);
        w.i32(2);
        w.record(RecordType::BinaryObjectString);
        w.i32(25);
        w.lengthPrefixedString("a");
        // The second entry refers to the string defined as the first, inside the same array.
        Ref(w, 25);
        SmallRecordArrays(w);
        // owner: another class from another library, itself holding a reference back.
        Library(w, 30, "Other.Assembly");
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 21, "Other",
                   {{"back", BinaryType::Class, PrimitiveType::Null}}, 30);
        // Points back to the root, which refers to this object as its owner. The two form a cycle,
        // so following references without a stop would not end.
        Ref(w, 1);
        End(w);
      }));
  // A one-dimensional array in the general record kind, with a rank of 1 and a length of 3, means
  // the same as the short form that BoolArray writes and must decode to the same heroes.
  add("a Boolean array as a general array record", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", GamaDataMembers(true));
        SmallRecordValues(w);
        w.record(RecordType::BinaryArray);
        w.i32(3);
        w.u8(static_cast<std::uint8_t>(nrbf::BinaryArrayType::Single));
        w.i32(1);
        w.i32(3);
        w.u8(static_cast<std::uint8_t>(BinaryType::Primitive));
        w.u8(static_cast<std::uint8_t>(PrimitiveType::Boolean));
        w.boolean(true);
        w.boolean(false);
        w.boolean(true);
        BoolArray(w, 4, {false, true});
        BoolArray(w, 5, {true});
        End(w);
      }));
  add("bytes after the end record", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", GamaDataMembers(true));
        SmallRecordValues(w);
        SmallRecordArrays(w);
        End(w);
        // Four 0xFF bytes, which are no valid record. Reading has to stop at the end record and
        // leave them alone.
        w.i32(-1);
      }));
  return cases;
}

// Comparing storage as well as values makes sure that no layout turns the shared star table into
// two copies.
TEST(NrbfLayout, EveryLayoutOfTheSmallRecordDecodesToIt) {
  for (const auto& c : SmallRecordLayouts()) {
    SCOPED_TRACE(c.name);
    const GamaData decoded = DecodeOrFail(c.bytes);
    ExpectSameRecord(decoded, SmallRecord());
    EXPECT_TRUE(decoded.star_1_S.sameStorage(decoded.star_2_S));
  }
}

TEST(NrbfLayout, NullRunsAndNullValuesLeaveDefaults) {
  for (RecordType run : {RecordType::ObjectNullMultiple256, RecordType::ObjectNullMultiple}) {
    const GamaData decoded = DecodeOrFail(Build([run](ByteWriter& w) {
      Header(w);
      Library(w, 2);
      TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", GamaDataMembers(true));
      w.i32(5);
      w.i32(-7);
      w.i32(3);
      Ref(w, 3);
      w.i32(2);
      w.record(run);  // UnlockStage and the three star tables
      // The two kinds differ in the width of the count: one byte here, four in the other. Reading
      // the wrong width would misplace the Booleans that follow.
      if (run == RecordType::ObjectNullMultiple256) {
        w.u8(4);
      } else {
        w.i32(4);
      }
      w.boolean(true);
      w.boolean(true);
      BoolArray(w, 3, {true});
      End(w);
    }));
    EXPECT_EQ(decoded.UnLockHeros.size(), 1u);
    EXPECT_TRUE(decoded.UnlockStage.isNull());
    EXPECT_TRUE(decoded.star_1_S.isNull());
    EXPECT_TRUE(decoded.star_3_S.isNull());
    // The last member, after the run: it is true only if the run filled four places, no more and
    // no fewer.
    EXPECT_TRUE(decoded.IsPlaying1stTimeFuturePenal);
  }
}

// The record lists three members instead of eleven, and two of those are null although they hold
// an Int32 and a Boolean. Both the absent and the null ones must come out as in a new GamaData.
TEST(NrbfLayout, MissingAndNullPrimitiveMembersAreDefaults) {
  const GamaData decoded = DecodeOrFail(Build([](ByteWriter& w) {
    Header(w);
    Library(w, 2);
    w.record(RecordType::ClassWithMembers);
    w.i32(1);
    w.lengthPrefixedString("GamaData");
    w.i32(3);
    w.lengthPrefixedString("<CoinsCount>k__BackingField");
    w.lengthPrefixedString("star_2_S");
    w.lengthPrefixedString("PlayingFisrtTime");
    w.i32(2);
    Null(w);
    Ref(w, 3);
    Null(w);
    BoolArray(w, 3, {false, true});
    End(w);
  }));
  // Starting from a default record states the expectation for all members at once; star_2_S is the
  // one difference.
  GamaData expected;
  expected.star_2_S = Array<bool>({false, true});
  ExpectSameRecord(decoded, expected);
}

}  // namespace
}  // namespace aloft
