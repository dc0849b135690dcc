/*
 * Decodes integers, strings and characters from a byte span by advancing one offset. The
 * fixed-size reads and skip test the remaining bytes before they move, so a failure leaves the
 * offset unchanged. The string and character reads go byte by byte through readU8 and may stop
 * partway, so callers treat a failure as final.
 */
#include "state/nrbf/ByteReader.h"

#include "state/nrbf/Format.h"

namespace aloft::nrbf {

bool ByteReader::readU8(std::uint8_t& out) {
  if (remaining() < 1) return false;
  out = bytes_[offset_++];
  return true;
}

bool ByteReader::readU32(std::uint32_t& out) {
  if (remaining() < 4) return false;
  out = 0;
  // The lowest byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513.
  for (int i = 0; i < 4; ++i) out |= std::uint32_t{bytes_[offset_ + i]} << (8 * i);
  offset_ += 4;
  return true;
}

bool ByteReader::readI32(std::int32_t& out) {
  std::uint32_t raw = 0;
  if (!readU32(raw)) return false;
  out = static_cast<std::int32_t>(raw);  // two's complement, well defined since C++20
  return true;
}

bool ByteReader::readI64(std::int64_t& out) {
  if (remaining() < 8) return false;
  std::uint64_t raw = 0;
  for (int i = 0; i < 8; ++i) raw |= std::uint64_t{bytes_[offset_ + i]} << (8 * i);
  offset_ += 8;
  out = static_cast<std::int64_t>(raw);
  return true;
}

bool ByteReader::skip(std::size_t count) {
  if (remaining() < count) return false;
  offset_ += count;
  return true;
}

bool ByteReader::readLengthPrefixedString(std::string& out) {
  std::uint32_t length = 0;
  for (int i = 0;; ++i) {
    if (i == kMaxVarintBytes) return false;
    std::uint8_t byte = 0;
    if (!readU8(byte)) return false;
    // The fifth byte may carry only the top bits of a 31-bit length.
    if (i == kMaxVarintBytes - 1 && byte > 0x07) return false;
    // Each byte adds seven bits, lowest group first: AC 02 gives 44 + (2 << 7) = 300.
    length |= std::uint32_t{byte & 0x7Fu} << (7 * i);
    if ((byte & 0x80u) == 0) break;
  }
  // Checked before the assign, so a false length neither allocates nor reads past the span.
  if (length > remaining()) return false;
  out.assign(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  offset_ += length;
  return true;
}

// The lead byte's high bits give the number of continuation bytes, each of which must look like
// 10xxxxxx.
bool ByteReader::skipUtf8Char() {
  std::uint8_t lead = 0;
  if (!readU8(lead)) return false;
  std::size_t continuation = 0;
  if (lead < 0x80) {
    continuation = 0;
  } else if ((lead & 0xE0) == 0xC0) {
    continuation = 1;
  } else if ((lead & 0xF0) == 0xE0) {
    continuation = 2;
  } else if ((lead & 0xF8) == 0xF0) {
    continuation = 3;
  } else {
    return false;
  }
  for (std::size_t i = 0; i < continuation; ++i) {
    std::uint8_t byte = 0;
    if (!readU8(byte) || (byte & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace aloft::nrbf
