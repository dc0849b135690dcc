#pragma once
// A small text form of a GamaData record, shared with the C# peer, so that both sides can be
// given the same values and compare what they read:
//
//   CoinsCount=5                    one line per member, in record order
//   UnLockHeros=200:0-3,8,10        an array: length, then the indices that are true
//   star_2_S=null                   a null array
//   star_3_S=@star_1_S              the very same array object as an earlier member

#include <optional>
#include <string>

#include "state/GamaData.h"

namespace aloft::interop {

std::optional<GamaData> ParseGamaDataText(const std::string& text, std::string* error);
std::string FormatGamaDataText(const GamaData& data);

}  // namespace aloft::interop
