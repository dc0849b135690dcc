/*
 * Multi-byte values and strings are appended lowest part first, mirroring the order in which
 * ByteReader takes them apart.
 */
#include "state/nrbf/ByteWriter.h"

namespace aloft::nrbf {

void ByteWriter::i32(std::int32_t value) {
  const auto raw = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(raw >> (8 * i)));
}

void ByteWriter::lengthPrefixedString(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // Runs at least once, so an empty string still writes its zero length byte. A length of 300
  // becomes AC 02.
  do {
    std::uint8_t byte = length & 0x7Fu;
    length >>= 7;
    if (length != 0) byte |= 0x80u;
    bytes_.push_back(byte);
  } while (length != 0);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::append(const std::vector<std::uint8_t>& bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

}  // namespace aloft::nrbf
