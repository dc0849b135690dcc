/*
 * Parses a serialization stream into a root object, a map of object kinds and the Boolean arrays,
 * and reads past everything else. Parser checks the header, then loops over records, keeping a
 * stack of objects whose values are still due; readSlot consumes values for the top frame and
 * readObject may push another. Class layouts are kept by object id so later objects can reuse
 * them. References are collected on the way and checked at the end. The first failure ends the
 * parse and supplies the reported reason and offset.
 */
#include "state/nrbf/StreamParser.h"

#include <deque>
#include <utility>

#include "state/nrbf/ByteReader.h"

namespace aloft::nrbf {
namespace {

// The primitive field has meaning only when type is Primitive or PrimitiveArray; otherwise it
// stays Null.
struct MemberType {
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;
};

// A class layout. Shared by the objects that re-use it through ClassWithId.
struct ClassShape {
  std::string name;
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;  // empty for the class records that carry no types
};

// An object whose member or element values are still to be read.
struct Frame {
  const ClassShape* shape = nullptr;  // a class's members; null for an array's elements
  // Values consumed so far. The frame is finished when this equals count.
  std::uint64_t next = 0;
  std::uint64_t count = 0;
  bool capture = false;  // the root object: keep its values
};

// Tag 4 is a gap in the numbering, and tags above 16 do not stand for a value with bytes of its
// own. readPrimitiveType applies this test to every tag from the stream, so a FixedSize of 0 later
// on can only mean Char or Decimal.
bool IsValuePrimitive(std::uint8_t tag) { return (tag >= 1 && tag <= 16 && tag != 4); }

// Bytes of a fixed-size primitive; 0 for the variable-length ones (Char, Decimal).
std::size_t FixedSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    default:
      return 0;
  }
}

// Lists the records that define an object id. readObject treats any tag it does not name as a
// class, so this test has to come before it.
bool IsObjectRecord(RecordType type) {
  switch (type) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString:
      return true;
    default:
      return false;
  }
}

// Good for one run: the reader, the stack and the result are consumed by it and never reset.
class Parser {
 public:
  explicit Parser(std::span<const std::uint8_t> bytes) : reader_(bytes) {}

  std::optional<ParsedStream> run(std::string* error) {
    // The order matters: the header supplies the root id that pushClass compares against, and
    // references can be resolved only once all objects are known.
    const bool ok = readHeader() && readRecords() && checkReferences();
    if (!ok) {
      if (error) *error = "offset " + std::to_string(errorOffset_) + ": " + error_;
      return std::nullopt;
    }
    return std::move(result_);
  }

 private:
  // Keeps only the first reason, so an outer call that fails because an inner one did cannot
  // replace the more exact message. The offset is where the reader stands at that moment, which
  // can be past the field being refused.
  bool fail(const char* reason) {
    if (error_.empty()) {
      error_ = reason;
      errorOffset_ = reader_.offset();
    }
    return false;
  }

  bool readTag(RecordType& out) {
    std::uint8_t tag = 0;
    if (!reader_.readU8(tag)) return fail("stream ends before its end record");
    // Counts nested records and libraries as well as top-level ones, because every record tag is
    // read here.
    if (++records_ > kMaxRecords) return fail("too many records");
    out = static_cast<RecordType>(tag);
    return true;
  }

  bool readHeader() {
    RecordType tag{};
    if (!readTag(tag)) return false;
    if (tag != RecordType::SerializedStreamHeader) return fail("not a serialization stream");
    std::int32_t headerId = 0, major = 0, minor = 0;
    if (!reader_.readI32(result_.rootId) || !reader_.readI32(headerId) || !reader_.readI32(major) ||
        !reader_.readI32(minor)) {
      return fail("truncated header");
    }
    if (major != kMajorVersion || minor != kMinorVersion) return fail("unknown format version");
    return true;
  }

  // Top-level records until the end record; the stack holds objects whose values are pending.
  bool readRecords() {
    for (;;) {
      // Nested objects are handled by this loop and the stack instead of by recursion, so deep
      // nesting uses heap memory and not the call stack.
      if (!stack_.empty()) {
        Frame& top = stack_.back();
        // Finished frames go before anything else is read. When an inner object completes its
        // owner's last value, both are popped in turn before the next top-level record.
        if (top.next == top.count) {
          stack_.pop_back();
          continue;
        }
        if (!readSlot()) return false;
        continue;
      }
      RecordType tag{};
      if (!readTag(tag)) return false;
      // Reached only with an empty stack, so an end record in the middle of an object is refused
      // by readSlot. Bytes after the end record are not looked at.
      if (tag == RecordType::MessageEnd) return true;
      if (tag == RecordType::BinaryLibrary) {
        if (!readLibrary()) return false;
        continue;
      }
      if (!IsObjectRecord(tag)) return fail("unexpected record at top level");
      std::int32_t id = 0;
      if (!readObject(tag, id)) return false;
    }
  }

  // Done after the end record because a reference may point forward: our own encoder writes the
  // class before the arrays it refers to. Only existence is checked here; the decoder checks that
  // the target is a Boolean array.
  bool checkReferences() {
    for (std::int32_t id : references_) {
      if (!result_.objectKinds.contains(id)) return fail("dangling object reference");
    }
    return true;
  }

  bool readLibrary() {
    std::int32_t id = 0;
    std::string name;
    if (!reader_.readI32(id) || !reader_.readLengthPrefixedString(name)) {
      return fail("truncated library record");
    }
    // Only the key matters; the stored true is a filler. A library must be defined before the
    // first class that names it, as checkLibrary looks it up at once.
    if (!libraries_.emplace(id, true).second) return fail("library id defined twice");
    return true;
  }

  bool checkLibrary() {
    std::int32_t id = 0;
    if (!reader_.readI32(id)) return fail("truncated class record");
    if (!libraries_.contains(id)) return fail("class names a library that is not defined");
    return true;
  }

  // All object kinds share one id space, so a string and an array with the same id collide too.
  // This also means the root can be captured only once.
  bool registerObject(std::int32_t id, RecordType kind) {
    if (!result_.objectKinds.emplace(id, kind).second) return fail("object id defined twice");
    return true;
  }

  // Fixed-size values land in bits, lowest byte first and zero-extended. Char and Decimal are
  // checked and passed over with bits left at 0.
  bool readPrimitive(PrimitiveType type, MemberValue& out) {
    out.kind = MemberValue::Kind::Primitive;
    out.primitive = type;
    out.bits = 0;
    if (type == PrimitiveType::Char) {
      return reader_.skipUtf8Char() || fail("bad Char value");
    }
    if (type == PrimitiveType::Decimal) {
      std::string text;
      return reader_.readLengthPrefixedString(text) || fail("bad Decimal value");
    }
    const std::size_t size = FixedSize(type);
    if (reader_.remaining() < size) return fail("truncated primitive value");
    for (std::size_t i = 0; i < size; ++i) {
      std::uint8_t byte = 0;
      // The result can be ignored because the remaining bytes were checked before the loop.
      reader_.readU8(byte);
      out.bits |= std::uint64_t{byte} << (8 * i);
    }
    // Any non-zero byte counts as true, so the stored value is exactly 0 or 1.
    if (type == PrimitiveType::Boolean) out.bits = out.bits != 0 ? 1 : 0;
    return true;
  }

  bool readPrimitiveType(PrimitiveType& out) {
    std::uint8_t tag = 0;
    if (!reader_.readU8(tag)) return fail("truncated type information");
    if (!IsValuePrimitive(tag)) return fail("unknown primitive type");
    out = static_cast<PrimitiveType>(tag);
    return true;
  }

  // Reads `count` inline primitives; keeps them when the array is Boolean and `bools` is given.
  bool readPrimitiveElements(PrimitiveType type, std::uint64_t count, std::vector<bool>* bools) {
    const std::size_t size = FixedSize(type);
    // Without a fixed size the total cannot be checked in advance. Each element takes at least one
    // byte, so a false count still ends when the stream does.
    if (size == 0) {
      MemberValue scratch;
      for (std::uint64_t i = 0; i < count; ++i) {
        if (!readPrimitive(type, scratch)) return false;
      }
      return true;
    }
    // Dividing avoids overflow in count * size, and the test comes before the reserve. With 10
    // bytes left and 4-byte elements, 2 fit and 3 are refused.
    if (count > reader_.remaining() / size) return fail("array is longer than the stream");
    if (bools == nullptr) return reader_.skip(count * size);
    bools->reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
      std::uint8_t byte = 0;
      reader_.readU8(byte);
      bools->push_back(byte != 0);
    }
    return true;
  }

  // Zero is a valid length: it gives an object with an id and no elements.
  bool readLength(std::int32_t& out) {
    if (!reader_.readI32(out)) return fail("truncated array record");
    if (out < 0 || out > kMaxArrayLength) return fail("array length out of range");
    return true;
  }

  // Reads the part common to all class records that bring their own layout: id, class name, member
  // count and names. Types and library id, where the record has them, follow and are read by the
  // caller.
  bool readClassInfo(ClassShape& shape, std::int32_t& id) {
    std::int32_t count = 0;
    if (!reader_.readI32(id) || !reader_.readLengthPrefixedString(shape.name) ||
        !reader_.readI32(count)) {
      return fail("truncated class record");
    }
    // Every member name takes at least one byte, so a count above what remains is a lie.
    if (count < 0 || count > kMaxMembers ||
        static_cast<std::uint64_t>(count) > reader_.remaining()) {
      return fail("member count out of range");
    }
    shape.memberNames.resize(static_cast<std::size_t>(count));
    for (auto& name : shape.memberNames) {
      if (!reader_.readLengthPrefixedString(name)) return fail("truncated member name");
    }
    return true;
  }

  // Two passes, because the stream holds all type tags first and then the extra information for
  // the members that need it.
  bool readMemberTypes(ClassShape& shape) {
    const std::size_t count = shape.memberNames.size();
    if (reader_.remaining() < count) return fail("truncated member types");
    shape.memberTypes.resize(count);
    for (auto& member : shape.memberTypes) {
      std::uint8_t tag = 0;
      reader_.readU8(tag);
      if (tag > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
        return fail("unknown member type");
      }
      member.type = static_cast<BinaryType>(tag);
    }
    for (auto& member : shape.memberTypes) {
      if (!readAdditionalTypeInfo(member)) return false;
    }
    return true;
  }

  // Type names and library ids are read only to move past them. They must be consumed even though
  // unused, or the next field would start at the wrong byte.
  bool readAdditionalTypeInfo(MemberType& member) {
    std::string typeName;
    std::int32_t libraryId = 0;
    switch (member.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        return readPrimitiveType(member.primitive);
      case BinaryType::SystemClass:
        return reader_.readLengthPrefixedString(typeName) || fail("truncated type name");
      case BinaryType::Class:
        return (reader_.readLengthPrefixedString(typeName) && reader_.readI32(libraryId)) ||
               fail("truncated type name");
      default:
        return true;
    }
  }

  // Call only after the object is registered. The frame keeps a pointer to the shape, which
  // therefore has to be one held in shapes_.
  void pushClass(std::int32_t id, const ClassShape& shape) {
    Frame frame;
    frame.shape = &shape;
    frame.count = shape.memberNames.size();
    if (id == result_.rootId) {
      frame.capture = true;
      // Set before the check for members, so a root class without members still yields a root
      // object, with empty lists.
      result_.root = RootObject{shape.name, shape.memberNames, {}};
      result_.root->values.reserve(shape.memberNames.size());
    }
    // An object without values gets no frame, as nothing of it remains to be read.
    if (frame.count > 0) stack_.push_back(frame);
  }

  void pushElements(std::uint64_t count) {
    // The null shape tells readSlot that every element starts with a record tag.
    if (count > 0) stack_.push_back(Frame{nullptr, 0, count, false});
  }

  bool readClass(RecordType tag, std::int32_t& id) {
    // This record has no layout of its own; metadataId is the id of an earlier object whose names
    // and types apply here as well.
    if (tag == RecordType::ClassWithId) {
      std::int32_t metadataId = 0;
      if (!reader_.readI32(id) || !reader_.readI32(metadataId)) {
        return fail("truncated class record");
      }
      const auto shape = shapeById_.find(metadataId);
      if (shape == shapeById_.end()) return fail("class re-uses a layout that is not defined");
      if (!registerObject(id, tag)) return false;
      pushClass(id, *shape->second);
      return true;
    }
    // Filled in place so its address is final before shapeById_ and the frame point to it. A
    // failed read leaves it half filled, but then the whole parse stops.
    ClassShape& shape = shapes_.emplace_back();
    if (!readClassInfo(shape, id)) return false;
    const bool typed = tag == RecordType::SystemClassWithMembersAndTypes ||
                       tag == RecordType::ClassWithMembersAndTypes;
    if (typed && !readMemberTypes(shape)) return false;
    const bool hasLibrary =
        tag == RecordType::ClassWithMembers || tag == RecordType::ClassWithMembersAndTypes;
    // The library id comes after the type information, so this check cannot move ahead of
    // readMemberTypes.
    if (hasLibrary && !checkLibrary()) return false;
    if (!registerObject(id, tag)) return false;
    // Later ClassWithId records find the layout under this object's id. Reused layouts are not
    // entered again under the new object's id.
    shapeById_[id] = &shape;
    pushClass(id, shape);
    return true;
  }

  // Handles arrays of any shape by flattening them to a total element count: 3 by 4 becomes 12
  // values.
  bool readBinaryArray(std::int32_t& id) {
    std::uint8_t arrayType = 0;
    std::int32_t rank = 0;
    if (!reader_.readI32(id) || !reader_.readU8(arrayType) || !reader_.readI32(rank)) {
      return fail("truncated array record");
    }
    if (arrayType > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset)) {
      return fail("unknown array type");
    }
    if (rank < 1 || rank > kMaxArrayRank) return fail("array rank out of range");
    std::int64_t total = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
      std::int32_t length = 0;
      if (!readLength(length)) return false;
      total *= length;
      // Checked after each factor, so the product stays small enough for 64 bits however many
      // dimensions follow.
      if (total > kMaxArrayLength) return fail("array length out of range");
    }
    const auto kind = static_cast<BinaryArrayType>(arrayType);
    const bool hasOffsets = kind == BinaryArrayType::SingleOffset ||
                            kind == BinaryArrayType::JaggedOffset ||
                            kind == BinaryArrayType::RectangularOffset;
    // One 32-bit lower bound per dimension. The values are not needed, but the element type comes
    // after them.
    if (hasOffsets && !reader_.skip(4 * static_cast<std::size_t>(rank))) {
      return fail("truncated array bounds");
    }
    std::uint8_t elementTag = 0;
    if (!reader_.readU8(elementTag)) return fail("truncated array record");
    if (elementTag > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      return fail("unknown element type");
    }
    MemberType element;
    element.type = static_cast<BinaryType>(elementTag);
    if (!readAdditionalTypeInfo(element)) return false;
    if (!registerObject(id, RecordType::BinaryArray)) return false;
    const auto count = static_cast<std::uint64_t>(total);
    // Elements of every other type, primitive arrays included, are records of their own and are
    // read through the stack. Plain primitives lie inline and are read right here.
    if (element.type != BinaryType::Primitive) {
      pushElements(count);
      return true;
    }
    // Only a one-dimensional array without lower bounds is kept as a Boolean array. Other shapes
    // are read past, and a member referring to one is refused by the decoder.
    const bool plainBoolArray =
        kind == BinaryArrayType::Single && rank == 1 && element.primitive == PrimitiveType::Boolean;
    // Looking up the id creates the entry before any element is read, so an array of length zero
    // is also found later.
    std::vector<bool>* bools = plainBoolArray ? &result_.boolArrays[id] : nullptr;
    return readPrimitiveElements(element.primitive, count, bools);
  }

  // An object record (its tag already read); pushes a frame when values follow.
  bool readObject(RecordType tag, std::int32_t& id) {
    std::int32_t length = 0;
    switch (tag) {
      case RecordType::BinaryObjectString: {
        std::string text;
        if (!reader_.readI32(id) || !reader_.readLengthPrefixedString(text)) {
          return fail("truncated string record");
        }
        return registerObject(id, tag);
      }
      case RecordType::ArraySinglePrimitive: {
        PrimitiveType type{};
        if (!reader_.readI32(id)) return fail("truncated array record");
        if (!readLength(length) || !readPrimitiveType(type)) return false;
        if (!registerObject(id, tag)) return false;
        // Arrays of other element types are registered and skipped, so references to them resolve
        // without their contents being kept.
        std::vector<bool>* bools =
            type == PrimitiveType::Boolean ? &result_.boolArrays[id] : nullptr;
        return readPrimitiveElements(type, static_cast<std::uint64_t>(length), bools);
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString:
        if (!reader_.readI32(id)) return fail("truncated array record");
        if (!readLength(length) || !registerObject(id, tag)) return false;
        // The elements are not read here; the frame makes readRecords fetch them one slot at a
        // time.
        pushElements(static_cast<std::uint64_t>(length));
        return true;
      case RecordType::BinaryArray:
        return readBinaryArray(id);
      default:
        return readClass(tag, id);
    }
  }

  // The next member or element value of the object on top of the stack.
  bool readSlot() {
    // Every path advances next by the number of slots it fills and, for the root, adds the same
    // number of values. That keeps values in step with memberNames.
    Frame& frame = stack_.back();
    const bool capture = frame.capture;
    std::vector<MemberValue>* values = capture ? &result_.root->values : nullptr;
    // A member declared primitive is stored bare, without a record tag. Array elements have no
    // shape and untyped classes have no member types, so both fall through to the tagged form.
    if (frame.shape && !frame.shape->memberTypes.empty() &&
        frame.shape->memberTypes[frame.next].type == BinaryType::Primitive) {
      MemberValue value;
      if (!readPrimitive(frame.shape->memberTypes[frame.next].primitive, value)) return false;
      ++frame.next;
      if (values) values->push_back(value);
      return true;
    }

    RecordType tag{};
    if (!readTag(tag)) return false;
    while (tag == RecordType::BinaryLibrary) {  // a library may precede the value that needs it
      if (!readLibrary() || !readTag(tag)) return false;
    }
    MemberValue value;
    switch (tag) {
      case RecordType::ObjectNull:
        // The untouched MemberValue is what stands for null in the captured list.
        ++frame.next;
        if (values) values->push_back(value);
        return true;
      // One record stands for several nulls in a row; the two forms differ only in the width of
      // the count.
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: {
        std::uint32_t run = 0;
        if (tag == RecordType::ObjectNullMultiple256) {
          std::uint8_t small = 0;
          if (!reader_.readU8(small)) return fail("truncated null record");
          run = small;
        } else if (!reader_.readU32(run)) {
          return fail("truncated null record");
        }
        // With 8 slots of which 6 are filled, a run of 3 is refused. Zero is refused because it
        // would fill no slot. Since next never exceeds count, the subtraction cannot wrap.
        if (run == 0 || run > frame.count - frame.next) return fail("null run out of range");
        frame.next += run;
        if (values) values->insert(values->end(), run, value);
        return true;
      }
      case RecordType::MemberReference:
        value.kind = MemberValue::Kind::Reference;
        if (!reader_.readI32(value.objectId)) return fail("truncated reference");
        // The target may not have been read yet, so the id is only noted here for checkReferences.
        references_.push_back(value.objectId);
        ++frame.next;
        if (values) values->push_back(value);
        return true;
      // The value carries its own type tag, as needed where the layout gives none, for example in
      // an object array.
      case RecordType::MemberPrimitiveTyped: {
        PrimitiveType type{};
        if (!readPrimitiveType(type) || !readPrimitive(type, value)) return false;
        ++frame.next;
        if (values) values->push_back(value);
        return true;
      }
      default:
        break;
    }
    if (!IsObjectRecord(tag)) return fail("unexpected record in a value");
    // An object written in place: it is the value, and its own values follow it. The frame
    // reference dies here, since reading the object may push onto the stack.
    ++frame.next;
    std::int32_t id = 0;
    if (!readObject(tag, id)) return false;
    // Uses the copy of the flag taken at the top, as the frame may have moved. An object written
    // in place is recorded as a reference to its id, so the decoder handles inline and separate
    // arrays alike.
    if (capture) {
      value.kind = MemberValue::Kind::Reference;
      value.objectId = id;
      result_.root->values.push_back(value);
    }
    return true;
  }

  ByteReader reader_;
  std::string error_;
  std::size_t errorOffset_ = 0;
  std::size_t records_ = 0;
  ParsedStream result_;
  // Innermost object last. A push may reallocate it, which ends any Frame reference held across
  // the call.
  std::vector<Frame> stack_;
  std::deque<ClassShape> shapes_;  // a deque, so the frames' shape pointers stay valid
  // Points into shapes_, keyed by the id of the object that introduced the layout.
  std::unordered_map<std::int32_t, const ClassShape*> shapeById_;
  std::unordered_map<std::int32_t, bool> libraries_;
  std::vector<std::int32_t> references_;
};

}  // namespace

// Builds a new Parser for each call, so nothing carries over between streams. The result owns its
// data and does not refer to the input bytes.
std::optional<ParsedStream> ParseStream(std::span<const std::uint8_t> bytes, std::string* error) {
  try {
    return Parser(bytes).run(error);
  } catch (...) {  // only allocation can throw here; the caps keep it to hostile sizes
    if (error) *error = "out of memory";
    return std::nullopt;
  }
}

}  // namespace aloft::nrbf
