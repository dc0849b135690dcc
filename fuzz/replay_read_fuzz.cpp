// libFuzzer target: the replay reader must turn any text into a record or a refusal with a line
// and a message, without crashing, hanging or undefined behaviour. Whatever it accepts must
// write out again and read back to the same text (the writer and the reader agree).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/input/InputRecordFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  aloft::InputRecord record;
  aloft::InputRecordError error;
  if (!aloft::ReadInputRecord(text, record, error)) {
    if (error.message.empty() || error.line < 0) std::abort();
    return 0;
  }
  const std::string written = aloft::WriteInputRecord(record);
  aloft::InputRecord again;
  if (!aloft::ReadInputRecord(written, again, error)) std::abort();
  if (aloft::WriteInputRecord(again) != written) std::abort();
  return 0;
}
