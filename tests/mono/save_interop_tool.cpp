// Test driver for the save file interoperability checks against a .NET BinaryFormatter peer.
//
//   save_interop_tool encode <values.txt> <out.dat>   write the values as a save file
//   save_interop_tool decode <in.dat>                 print what a save file holds
//   save_interop_tool check <in.dat> <values.txt>     decode and compare with the values

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "GamaDataText.h"
#include "state/SaveFile.h"
#include "state/nrbf/GamaDataCodec.h"

namespace {

bool ReadText(const char* path, std::string& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return true;
}

// ParseGamaDataText is always given a real string for its error, which is printed here with the
// path.
std::optional<aloft::GamaData> ReadValues(const char* path) {
  std::string text, error;
  if (!ReadText(path, text)) {
    std::cerr << "cannot read " << path << "\n";
    return std::nullopt;
  }
  auto data = aloft::interop::ParseGamaDataText(text, &error);
  if (!data) std::cerr << path << ": " << error << "\n";
  return data;
}

// Reports why a save could not be loaded on stderr, keeping stdout for decoded values. The
// messages do not end the function; callers decide by whether the returned optional holds data.
std::optional<aloft::GamaData> ReadSave(const char* path) {
  const aloft::save::LoadResult loaded = aloft::save::Load(path);
  if (loaded.status == aloft::save::LoadStatus::Missing) std::cerr << path << ": missing\n";
  if (loaded.status == aloft::save::LoadStatus::Unreadable) {
    std::cerr << path << ": unreadable: " << loaded.reason << "\n";
  }
  return loaded.data;
}

int Usage() {
  std::cerr << "usage: save_interop_tool encode <values.txt> <out.dat>\n"
               "       save_interop_tool decode <in.dat>\n"
               "       save_interop_tool check <in.dat> <values.txt>\n";
  return 2;
}

}  // namespace

// Exits with 0 on success, 1 when reading, writing or comparing fails, and 2 for a wrong command
// line. An unknown command, or a known one with the wrong number of arguments, matches no branch
// and falls through to Usage.
int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "encode" && argc == 4) {
    const auto data = ReadValues(argv[2]);
    if (!data) return 1;
    std::string error;
    if (!aloft::save::WriteAtomically(argv[3], aloft::EncodeGamaData(*data), &error)) {
      std::cerr << error << "\n";
      return 1;
    }
    return 0;
  }
  if (command == "decode" && argc == 3) {
    const auto data = ReadSave(argv[2]);
    if (!data) return 1;
    std::cout << aloft::interop::FormatGamaDataText(*data);
    return 0;
  }
  if (command == "check" && argc == 4) {
    const auto actual = ReadSave(argv[2]);
    const auto expected = ReadValues(argv[3]);
    // Both files are read before this test, so one run reports problems with either of them.
    if (!actual || !expected) return 1;
    // Formatting both sides puts them in one spelling: "0,1" and "0-1" in a values file compare
    // equal. Since shared arrays are written with "@", the comparison also catches a save whose
    // arrays hold the right values but are not shared as expected.
    const std::string got = aloft::interop::FormatGamaDataText(*actual);
    const std::string want = aloft::interop::FormatGamaDataText(*expected);
    if (got != want) {
      std::cerr << "decoded values differ\n--- expected\n" << want << "--- decoded\n" << got;
      return 1;
    }
    std::cout << "ok: " << argv[2] << " holds " << argv[3] << "\n";
    return 0;
  }
  return Usage();
}
