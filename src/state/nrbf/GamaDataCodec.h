#pragma once
// The save file's content: one GamaData record as a .NET binary serialization stream (MS-NRBF).
// A .NET BinaryFormatter reads what we write into a class with these members, and we read what
// it writes, whichever library name, member name form (field or auto-property) and record
// order it uses.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/GamaData.h"

namespace aloft::nrbf {

// Header, library, the GamaData class record with its eleven members, one primitive array per
// distinct non-null array (arrays that share storage are written once and referenced twice),
// end record. Empty when the record cannot be stored: an array longer than kMaxArrayLength.
std::vector<std::uint8_t> EncodeGamaData(const GamaData& data);

// Never throws. nullopt for anything that is not a readable GamaData stream, with the reason
// (and the offset where parsing stopped) in `error` when given. Members stored as null come
// back as defaults (a null array, 0, false); so do members the stream does not have. Members
// the record does not know are skipped.
std::optional<GamaData> DecodeGamaData(std::span<const std::uint8_t> bytes,
                                       std::string* error = nullptr);

}  // namespace aloft::nrbf

namespace aloft {
using nrbf::DecodeGamaData;
using nrbf::EncodeGamaData;
}  // namespace aloft
