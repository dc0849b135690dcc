/*
 * Converts member names between their plain form and the form stored in the stream.
 */
#include "state/nrbf/GamaDataLayout.h"

namespace aloft::nrbf {
namespace {
constexpr std::string_view kBackingFieldSuffix = ">k__BackingField";
}

std::string StoredMemberName(const MemberLayout& member) {
  if (!member.property) return std::string(member.name);
  return "<" + std::string(member.name) + std::string(kBackingFieldSuffix);
}

std::string_view PlainMemberName(std::string_view stored) {
  // The length test demands at least one character between the brackets, so "<>k__BackingField"
  // comes back unchanged. The result is a view into the argument and must not outlive it.
  if (stored.size() > kBackingFieldSuffix.size() + 1 && stored.front() == '<' &&
      stored.ends_with(kBackingFieldSuffix)) {
    return stored.substr(1, stored.size() - 1 - kBackingFieldSuffix.size());
  }
  return stored;
}

}  // namespace aloft::nrbf
