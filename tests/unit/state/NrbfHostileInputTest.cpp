// The decoder on damaged and hostile input: every failure is a plain nullopt, never a crash,
// an exception, a hang or a huge allocation.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "state/nrbf/GamaDataCodec.h"
#include "unit/state/DotNetFixtures.h"
#include "unit/state/NrbfTestStreams.h"

namespace aloft {
namespace {

using namespace nrbf_test;  // NOLINT: the stream builders read best unqualified

// Header, library 2, and the GamaData class record (root id 1) with the given members.
void Prefix(ByteWriter& w, const std::vector<MemberSpec>& members = GamaDataMembers(true)) {
  // The library goes before the class because a class record that names an undefined library is
  // refused. The writer is left where the first member value belongs.
  Header(w);
  Library(w, 2);
  TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", members);
}

std::vector<std::uint8_t> Build(const std::function<void(ByteWriter&)>& body) {
  ByteWriter w;
  body(w);
  return w.take();
}

// The small record, with the values and arrays after the class record written by `tail`.
std::vector<std::uint8_t> WithTail(const std::function<void(ByteWriter&)>& tail) {
  // Capturing `tail` by reference is enough, since Build runs the body before it returns.
  return Build([&](ByteWriter& w) {
    Prefix(w);
    tail(w);
  });
}

// The member values refer to arrays 3, 4 and 5, which are defined after them, so the decoder has
// to resolve forward references.
void StandardTail(ByteWriter& w) {
  SmallRecordValues(w);
  SmallRecordArrays(w);
  End(w);
}

// The control for the cases below, which are mostly this stream with one thing changed. If it
// stopped decoding, they would still be refused, but for the wrong reason.
TEST(NrbfHostileInput, TheStandardStreamOfTheseTestsDecodes) {
  std::string error;
  const auto decoded = DecodeGamaData(WithTail(StandardTail), &error);
  ASSERT_TRUE(decoded) << error;
  ExpectSameRecord(*decoded, SmallRecord());
}

// The fresh record holds 200 + 10 + 3 * 1100 = 3510 Booleans, so most of its cuts fall inside
// array data; the .NET file adds cuts among its own records. The loop stops one short of the full
// size, because the whole file does decode.
TEST(NrbfHostileInput, EveryTruncatedPrefixIsUnreadable) {
  GamaData fresh;
  fresh.UnLockHeros = Array<bool>::Make(200, true);
  fresh.UnlockStage = Array<bool>::Make(10, true);
  fresh.star_1_S = Array<bool>::Make(1100);
  fresh.star_2_S = Array<bool>::Make(1100);
  fresh.star_3_S = Array<bool>::Make(1100);
  for (const auto& file : {EncodeGamaData(fresh), nrbf_test::kDotNetFieldsFile}) {
    ASSERT_TRUE(DecodeGamaData(file));
    for (std::size_t length = 0; length < file.size(); ++length) {
      std::string error;
      // The span covers just the first `length` bytes of the same buffer, so no copy is made per
      // cut.
      EXPECT_FALSE(DecodeGamaData(std::span(file.data(), length), &error)) << length;
      EXPECT_FALSE(error.empty()) << length;
    }
  }
}

// Any one byte of a real .NET file changed to anything: a record or nullopt, nothing worse.
TEST(NrbfHostileInput, EverySingleByteDamageIsSurvived) {
  // A copy, so that the shared fixture stays intact.
  auto file = nrbf_test::kDotNetPropertiesFile;
  for (std::size_t at = 0; at < file.size(); ++at) {
    const std::uint8_t original = file[at];
    // The results are not checked because many changes leave a readable record, such as another
    // digit in a coin count. The test passes by getting through all 256 values at each position.
    for (int value = 0; value < 256; ++value) {
      file[at] = static_cast<std::uint8_t>(value);
      (void)DecodeGamaData(file);
    }
    // Puts the byte back, so that no more than one byte is wrong at a time.
    file[at] = original;
  }
}

// The name is printed when a case fails. It is a bare pointer, which is enough for the string
// literals given to it.
struct HostileCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
};

// Writes array 3, the one the heroes member refers to, with any claimed length but just three
// elements behind it. There is no end record, so those three bytes are the last in the stream.
void ArrayWithLength(ByteWriter& w, std::int32_t length) {
  SmallRecordValues(w);
  w.record(RecordType::ArraySinglePrimitive);
  w.i32(3);
  w.i32(length);
  w.u8(static_cast<std::uint8_t>(PrimitiveType::Boolean));
  w.boolean(true);
  w.boolean(false);
  w.boolean(true);
}

// Changes what the class record declares for one member and leaves the values alone. A caller that
// needs values matching the new type has to write them itself.
std::vector<MemberSpec> WithMemberType(std::size_t index, BinaryType type,
                                       PrimitiveType primitive) {
  auto members = GamaDataMembers(true);
  members[index].type = type;
  members[index].primitive = primitive;
  return members;
}

std::vector<HostileCase> HostileCases() {
  std::vector<HostileCase> cases;
  auto add = [&cases](const char* name, std::vector<std::uint8_t> bytes) {
    cases.push_back({name, std::move(bytes)});
  };
  add("empty input", {});
  // A one-byte vector: the header's tag without the 16 bytes that belong after it.
  add("a lone header tag", {0});
  add("no header", Build([](ByteWriter& w) {
        Library(w, 2);
        End(w);
      }));
  // The four integers are root id, header id, major and minor version. This asks for 2.0, where
  // the format has 1.0.
  add("unknown format version", Build([](ByteWriter& w) {
        w.record(RecordType::SerializedStreamHeader);
        w.i32(1);
        w.i32(-1);
        w.i32(2);
        w.i32(0);
        End(w);
      }));
  add("header and end only: no root object", Build([](ByteWriter& w) {
        Header(w);
        End(w);
      }));
  // The root id is 7, but the stream defines only the object ids 1, 3, 4 and 5 beside library 2.
  add("root id names nothing", Build([](ByteWriter& w) {
        Header(w, 7);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", GamaDataMembers(true));
        StandardTail(w);
      }));
  // The object has the root's id and even the class name as its text, but it is the wrong kind of
  // record.
  add("root object is a string", Build([](ByteWriter& w) {
        Header(w);
        w.record(RecordType::BinaryObjectString);
        w.i32(1);
        w.lengthPrefixedString("GamaData");
        End(w);
      }));
  add("foreign class name", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaDatum", GamaDataMembers(true));
        StandardTail(w);
      }));
  add("class names a library that is not there", Build([](ByteWriter& w) {
        Header(w);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", GamaDataMembers(true));
        StandardTail(w);
      }));
  add("array length past the end of the stream",
      WithTail([](ByteWriter& w) { ArrayWithLength(w, 1000); }));
  add("negative array length", WithTail([](ByteWriter& w) { ArrayWithLength(w, -1); }));
  // The length has to be checked before memory is set aside for it: 0x7FFFFFFF elements would ask
  // for gigabytes on the word of a tiny file.
  add("huge array length", WithTail([](ByteWriter& w) { ArrayWithLength(w, 0x7FFFFFFF); }));
  // All the elements are really there, so a check against the bytes left in the stream does not
  // catch this one. The cap has to.
  add("array longer than the cap, bytes and all", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        BoolArray(w, 3, std::vector<bool>(nrbf::kMaxArrayLength + 1));
        BoolArray(w, 4, {false, true});
        BoolArray(w, 5, {true});
        End(w);
      }));
  add("huge member count", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        w.record(RecordType::ClassWithMembersAndTypes);
        w.i32(1);
        w.lengthPrefixedString("GamaData");
        w.i32(0x7FFFFFFF);
        w.lengthPrefixedString("CoinsCount");
        End(w);
      }));
  // The loop includes kMaxMembers itself and so writes kMaxMembers + 1 names, as many as the count
  // claims. One null run then supplies all the values, which leaves no shortage of data to fail
  // on.
  add("more members than the cap, names and all", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        w.record(RecordType::ClassWithMembers);
        w.i32(1);
        w.lengthPrefixedString("GamaData");
        w.i32(nrbf::kMaxMembers + 1);
        for (int i = 0; i <= nrbf::kMaxMembers; ++i) w.lengthPrefixedString("");
        w.i32(2);
        w.record(RecordType::ObjectNullMultiple);
        w.i32(nrbf::kMaxMembers + 1);
        End(w);
      }));
  add("negative member count", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        w.record(RecordType::ClassWithMembersAndTypes);
        w.i32(1);
        w.lengthPrefixedString("GamaData");
        w.i32(-3);
        End(w);
      }));
  // Five bytes with the continuation bit set push the length into a sixth. Seven bits a byte make
  // five bytes enough for any 31-bit length, so reading must stop there.
  add("string length varint of six bytes", Build([](ByteWriter& w) {
        Header(w);
        w.record(RecordType::BinaryLibrary);
        w.i32(2);
        for (int i = 0; i < 5; ++i) w.u8(0x80);
        w.u8(0x01);
        End(w);
      }));
  // The four 0xFF bytes give 28 set bits and 0x0F adds four more, which makes 0xFFFFFFFF. Stored
  // in a signed 32-bit integer, that would turn into -1.
  add("string length over 31 bits", Build([](ByteWriter& w) {
        Header(w);
        w.record(RecordType::BinaryLibrary);
        w.i32(2);
        for (int i = 0; i < 4; ++i) w.u8(0xFF);
        w.u8(0x0F);
        End(w);
      }));
  // The length says 100, but one letter and the end record are all that follows.
  add("string longer than the stream", Build([](ByteWriter& w) {
        Header(w);
        w.record(RecordType::BinaryLibrary);
        w.i32(2);
        w.u8(100);
        w.u8('a');
        End(w);
      }));
  // Array 4, which both star_1_S and star_2_S refer to, is missing. As arrays may come after their
  // references, this can be known only once the stream has ended.
  add("array reference that points at nothing", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        BoolArray(w, 3, {true, false, true});
        BoolArray(w, 5, {true});
        End(w);
      }));
  add("array member refers to a string", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        w.record(RecordType::BinaryObjectString);
        w.i32(3);
        w.lengthPrefixedString("not an array");
        BoolArray(w, 4, {false, true});
        BoolArray(w, 5, {true});
        End(w);
      }));
  add("array member refers to an Int32 array", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        w.record(RecordType::ArraySinglePrimitive);
        w.i32(3);
        w.i32(1);
        w.u8(static_cast<std::uint8_t>(PrimitiveType::Int32));
        w.i32(1);
        BoolArray(w, 4, {false, true});
        BoolArray(w, 5, {true});
        End(w);
      }));
  // The heroes member refers to object 1, which exists but is the record and not an array. So it
  // is not enough that a reference resolves; the kind of its target counts too.
  add("array member refers to the record itself", WithTail([](ByteWriter& w) {
        w.i32(5);
        w.i32(-7);
        w.i32(3);
        Ref(w, 1);
        w.i32(2);
        Null(w);
        Null(w);
        Null(w);
        Null(w);
        w.boolean(true);
        w.boolean(false);
        End(w);
      }));
  // The 5 and 0 are the low and high halves of one eight-byte integer. The value would fit an
  // Int32, so it is the declared type that gets the stream refused.
  add("Int32 member stored as Int64", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData",
                   WithMemberType(0, BinaryType::Primitive, PrimitiveType::Int64));
        w.i32(5);
        w.i32(0);
        SmallRecordValues(w, false);
        SmallRecordArrays(w);
        End(w);
      }));
  // Member 3 is the heroes array. Its value here is the bare integer 3, with no reference record
  // around it, and must not be taken for a reference to object 3.
  add("array member stored as an Int32", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData",
                   WithMemberType(3, BinaryType::Primitive, PrimitiveType::Int32));
        w.i32(5);
        w.i32(-7);
        w.i32(3);
        w.i32(3);
        w.i32(2);
        for (int i = 0; i < 4; ++i) Null(w);
        w.boolean(true);
        w.boolean(false);
        End(w);
      }));
  add("unknown member type", Build([](ByteWriter& w) {
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData",
                   WithMemberType(0, static_cast<BinaryType>(9), PrimitiveType::Int32));
        StandardTail(w);
      }));
  // In the format 4 is unassigned, 17 and 18 stand for null and string, which are not types a
  // primitive member can have, and 0, 19 and 255 lie outside the list.
  for (int bad : {0, 4, 17, 18, 19, 255}) {
    add("unknown primitive type", Build([bad](ByteWriter& w) {
          Header(w);
          Library(w, 2);
          TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData",
                     WithMemberType(0, BinaryType::Primitive, static_cast<PrimitiveType>(bad)));
          StandardTail(w);
        }));
  }
  // The backing field form and the plain form name the same member, so this record would give
  // CoinsCount two values.
  add("member stored twice", Build([](ByteWriter& w) {
        auto members = GamaDataMembers(true);
        members[1].name = "CoinsCount";  // and <CoinsCount>k__BackingField before it
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", members);
        StandardTail(w);
      }));
  // Everything up to the second array 4 is the standard stream. Accepting it would leave open
  // which of the two arrays the star members mean.
  add("object id defined twice", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        SmallRecordArrays(w);
        BoolArray(w, 4, {true});
        End(w);
      }));
  // Three of the eleven members have values by now, so the run of 200 meets just eight open
  // places.
  add("null run longer than the members left", WithTail([](ByteWriter& w) {
        w.i32(5);
        w.i32(-7);
        w.i32(3);
        w.record(RecordType::ObjectNullMultiple256);
        w.u8(200);
        End(w);
      }));
  add("empty null run", WithTail([](ByteWriter& w) {
        w.i32(5);
        w.i32(-7);
        w.i32(3);
        w.record(RecordType::ObjectNullMultiple);
        w.i32(0);
        End(w);
      }));
  // The first number is the object's own id and the second the id of the object whose layout it
  // borrows. No object 42 exists.
  add("class re-uses a layout that is not there", Build([](ByteWriter& w) {
        Header(w);
        w.record(RecordType::ClassWithId);
        w.i32(1);
        w.i32(42);
        End(w);
      }));
  add("unknown record at top level", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        w.u8(0x30);
        End(w);
      }));
  add("method call record", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        w.record(RecordType::MethodCall);
        End(w);
      }));
  add("reference at top level", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        Ref(w, 3);
        End(w);
      }));
  // Eight members still wait for a value when the end record arrives.
  add("end record inside the member values", WithTail([](ByteWriter& w) {
        w.i32(5);
        w.i32(-7);
        w.i32(3);
        End(w);
      }));
  add("no end record", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        SmallRecordArrays(w);
      }));
  // A rank of 0 leaves no dimensions to read, and a product over none of them would come out as 1
  // element.
  add("binary array of rank 0", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        w.record(RecordType::BinaryArray);
        w.i32(3);
        w.u8(0);
        w.i32(0);
        End(w);
      }));
  // The product, 1,000,000,000, still fits in an Int32, so a check for overflow alone would let it
  // through.
  add("binary array whose dimensions multiply past the cap", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        w.record(RecordType::BinaryArray);
        w.i32(3);
        w.u8(static_cast<std::uint8_t>(nrbf::BinaryArrayType::Rectangular));
        w.i32(3);
        for (int i = 0; i < 3; ++i) w.i32(1000);
        w.u8(static_cast<std::uint8_t>(BinaryType::Primitive));
        w.u8(static_cast<std::uint8_t>(PrimitiveType::Boolean));
        End(w);
      }));
  // Array 9 is not referred to by the record, but it still has to be read to its end. After
  // 999,999 nulls the last of its 1,000,000 entries is due, and the end record stands in its
  // place.
  add("object array whose null runs fall one short", WithTail([](ByteWriter& w) {
        SmallRecordValues(w);
        SmallRecordArrays(w);
        w.record(RecordType::ArraySingleObject);
        w.i32(9);
        w.i32(1'000'000);
        w.record(RecordType::ObjectNullMultiple);
        w.i32(999'999);
        End(w);
      }));
  // The record has no member called "extra", yet its value must be decoded: a Char takes a varying
  // number of bytes, and the next record starts after it. 0xFF cannot begin a UTF-8 character.
  add("malformed UTF-8 Char member", Build([](ByteWriter& w) {
        auto members = GamaDataMembers(true);
        members.push_back({"extra", BinaryType::Primitive, PrimitiveType::Char});
        Header(w);
        Library(w, 2);
        TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", members);
        SmallRecordValues(w);
        w.u8(0xFF);
        SmallRecordArrays(w);
        End(w);
      }));
  add("more records than the cap", Build([](ByteWriter& w) {
        Header(w);
        // The bound is inclusive, so the loop alone writes kMaxRecords + 1 library records.
        for (std::size_t i = 0; i <= nrbf::kMaxRecords; ++i) Library(w, static_cast<int>(i), "");
        Prefix(w);
        StandardTail(w);
      }));
  return cases;
}

// EXPECT lets the remaining cases run after one is wrongly accepted, and the name in the message
// tells which one it was.
TEST(NrbfHostileInput, DamagedOrForeignStreamsAreUnreadable) {
  for (const auto& c : HostileCases()) {
    std::string error;
    EXPECT_FALSE(DecodeGamaData(c.bytes, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
}

TEST(NrbfHostileInput, ErrorsSayWhereParsingStopped) {
  std::string error;
  EXPECT_FALSE(DecodeGamaData(WithTail([](ByteWriter& w) { ArrayWithLength(w, 1000); }), &error));
  EXPECT_NE(error.find("offset "), std::string::npos) << error;
  EXPECT_NE(error.find("longer than the stream"), std::string::npos) << error;
}

// Objects nested in objects are walked without recursion: depth costs heap, not stack.
TEST(NrbfHostileInput, DeepNestingNeedsNoRecursion) {
  constexpr int kDepth = 90'000;
  const auto bytes = Build([](ByteWriter& w) {
    auto members = GamaDataMembers(true);
    // Added after the record's own members, so the nesting starts once their values have been
    // read.
    members.push_back({"nested", BinaryType::ObjectArray, PrimitiveType::Null});
    Header(w);
    Library(w, 2);
    TypedClass(w, RecordType::ClassWithMembersAndTypes, 1, "GamaData", members);
    SmallRecordValues(w);
    for (int i = 0; i < kDepth; ++i) {
      w.record(RecordType::ArraySingleObject);
      // Ids from 100 up stay clear of the record, its library and arrays 3 to 5.
      w.i32(100 + i);
      // Each array has one element, and that element is the array written in the next round. All
      // 90,000 are therefore open at once when the loop ends.
      w.i32(1);
    }
    // Fills the innermost array, which completes its parent and so on outwards, up to the class
    // record. The decoder has to close all these levels in a loop before it reads array 3 at top
    // level.
    Null(w);
    SmallRecordArrays(w);
    End(w);
  });
  std::string error;
  const auto decoded = DecodeGamaData(bytes, &error);
  ASSERT_TRUE(decoded) << error;
  ExpectSameRecord(*decoded, SmallRecord());
}

}  // namespace
}  // namespace aloft
