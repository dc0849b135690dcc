#pragma once
// How a GamaData record is laid out in the stream: the class and library names, and the eleven
// members in file order with the names a .NET formatter gives them.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/GamaData.h"

namespace aloft::nrbf {

inline constexpr std::string_view kGamaDataClassName = "GamaData";
// What a .NET build of the game names its own assembly; readers accept any library name.
inline constexpr std::string_view kGamaDataLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::int32_t kGamaDataLibraryId = 2;
inline constexpr std::int32_t kFirstArrayId = 3;

enum class MemberKind : std::uint8_t { Int32, Boolean, BoolArray };

struct MemberLayout {
  std::string_view name;
  // Properties are stored under their compiler-generated backing field's name.
  bool property;
  MemberKind kind;
  std::int32_t GamaData::*int32 = nullptr;
  bool GamaData::*boolean = nullptr;
  Array<bool> GamaData::*array = nullptr;
};

inline constexpr std::array<MemberLayout, 11> kGamaDataMembers = {{
    {"CoinsCount", true, MemberKind::Int32, &GamaData::CoinsCount},
    {"GemCount", true, MemberKind::Int32, &GamaData::GemCount},
    {"HowManyStageIsUnlocked", true, MemberKind::Int32, &GamaData::HowManyStageIsUnlocked},
    {"UnLockHeros", true, MemberKind::BoolArray, nullptr, nullptr, &GamaData::UnLockHeros},
    {"UnlockIndex", true, MemberKind::Int32, &GamaData::UnlockIndex},
    {"UnlockStage", true, MemberKind::BoolArray, nullptr, nullptr, &GamaData::UnlockStage},
    {"star_1_S", false, MemberKind::BoolArray, nullptr, nullptr, &GamaData::star_1_S},
    {"star_2_S", false, MemberKind::BoolArray, nullptr, nullptr, &GamaData::star_2_S},
    {"star_3_S", false, MemberKind::BoolArray, nullptr, nullptr, &GamaData::star_3_S},
    {"PlayingFisrtTime", false, MemberKind::Boolean, nullptr, &GamaData::PlayingFisrtTime},
    {"IsPlaying1stTimeFuturePenal", false, MemberKind::Boolean, nullptr,
     &GamaData::IsPlaying1stTimeFuturePenal},
}};

// "<CoinsCount>k__BackingField" for a property, the plain name for a field.
std::string StoredMemberName(const MemberLayout& member);
// The member name without a backing field's decoration: "<X>k__BackingField" gives "X".
std::string_view PlainMemberName(std::string_view stored);

}  // namespace aloft::nrbf
