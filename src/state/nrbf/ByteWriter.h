/*
 * Growing output buffer for the encoder. Each call appends at the end, so the order of calls is
 * the layout of the stream, and nothing written is patched later. take() moves the buffer out,
 * which makes it the last call on a writer.
 */
#pragma once
// Appends little-endian values and the stream's record building blocks to a byte buffer.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "state/nrbf/Format.h"

namespace aloft::nrbf {

class ByteWriter {
 public:
  void u8(std::uint8_t value) { bytes_.push_back(value); }
  void i32(std::int32_t value);
  void boolean(bool value) { u8(value ? 1 : 0); }
  void record(RecordType type) { u8(static_cast<std::uint8_t>(type)); }
  void lengthPrefixedString(std::string_view text);
  void append(const std::vector<std::uint8_t>& bytes);

  void reserve(std::size_t size) { bytes_.reserve(size); }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace aloft::nrbf
