/*
 * Lists the regular files under a folder, sorts their relative paths and feeds names, contents and
 * lengths into one running hash.
 */
#include "platform/content/ContentHash.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace aloft {

namespace {

// Each byte is xored in before the multiply; changing that order or the constants would change
// every hash already stored.
struct Fnv1a {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  void bytes(const char* data, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      h ^= static_cast<unsigned char>(data[i]);
      h *= 0x100000001b3ULL;
    }
  }
  // Feeds the low byte first by shifting, so the result does not depend on the machine's byte
  // order.
  void number(std::uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) {
      const char b = static_cast<char>(v & 0xff);
      bytes(&b, 1);
    }
  }
};

}  // namespace

std::uint64_t HashContentFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::string> files;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec))
      files.push_back(std::filesystem::relative(it->path(), folder, ec).generic_string());
  if (ec || files.empty()) return 0;
  // Directory iteration has no fixed order, so the hash needs the sort.
  std::sort(files.begin(), files.end());
  Fnv1a hash;
  std::vector<char> buffer(1 << 16);
  for (const std::string& name : files) {
    // The length marks where the name ends: "ab" holding "c" and "a" holding "bc" would otherwise
    // feed the same name and content bytes.
    hash.number(name.size());
    hash.bytes(name.data(), name.size());
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) return 0;
    std::uint64_t size = 0;
    while (in) {
      in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      // The last read is usually short and ends the loop, yet its bytes still count: 70000 bytes
      // come as 65536 and then 4464.
      const auto got = static_cast<std::size_t>(in.gcount());
      hash.bytes(buffer.data(), got);
      size += got;
    }
    hash.number(size);
  }
  return hash.h;
}

}  // namespace aloft
