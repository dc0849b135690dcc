// libFuzzer target: the save file decoder must turn any byte string into a record or nullopt,
// without crashing, hanging or undefined behaviour. Whatever it accepts must encode again and
// decode to the same values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "state/nrbf/GamaDataCodec.h"
#include "state/nrbf/GamaDataLayout.h"

namespace {

bool SameArray(const aloft::Array<bool>& a, const aloft::Array<bool>& b) {
  if (a.isNull() || b.isNull()) return a.isNull() == b.isNull();
  return a.values() == b.values();
}

bool SameRecord(const aloft::GamaData& a, const aloft::GamaData& b) {
  for (const auto& member : aloft::nrbf::kGamaDataMembers) {
    switch (member.kind) {
      case aloft::nrbf::MemberKind::Int32:
        if (a.*member.int32 != b.*member.int32) return false;
        break;
      case aloft::nrbf::MemberKind::Boolean:
        if (a.*member.boolean != b.*member.boolean) return false;
        break;
      case aloft::nrbf::MemberKind::BoolArray:
        if (!SameArray(a.*member.array, b.*member.array)) return false;
        break;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto decoded = aloft::DecodeGamaData(std::span<const std::uint8_t>(data, size));
  if (!decoded) return 0;
  const auto again = aloft::DecodeGamaData(aloft::EncodeGamaData(*decoded));
  if (!again || !SameRecord(*decoded, *again)) std::abort();
  return 0;
}
