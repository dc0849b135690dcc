#pragma once
// A bounds-checked little-endian cursor over an untrusted byte span. Every read checks the
// bytes that remain first and fails instead of reading past the end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace aloft::nrbf {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return offset_; }
  std::size_t remaining() const { return bytes_.size() - offset_; }

  bool readU8(std::uint8_t& out);
  bool readI32(std::int32_t& out);
  bool readU32(std::uint32_t& out);
  bool readI64(std::int64_t& out);
  bool skip(std::size_t count);
  // A LengthPrefixedString: a 7-bit varint of at most five bytes, then that many UTF-8 bytes.
  // The bytes are kept as they are; names are compared byte for byte.
  bool readLengthPrefixedString(std::string& out);
  // One UTF-8 encoded character, as a Char value is stored (one to four bytes).
  bool skipUtf8Char();

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace aloft::nrbf
