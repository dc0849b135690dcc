#include "platform/render/Png.h"

#include <array>
#include <cstring>

#include "platform/services/AtomicFile.h"

namespace aloft {

namespace {

const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
  const auto& t = CrcTable();
  for (std::size_t i = 0; i < n; ++i) crc = t[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

std::uint32_t Get32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

void Chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32(out, Crc(out.data() + start, out.size() - start) ^ 0xFFFFFFFFu);
}

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbImage& img) {
  std::vector<std::uint8_t> out(kSignature, kSignature + 8);
  std::vector<std::uint8_t> header;
  Put32(header, static_cast<std::uint32_t>(img.width));
  Put32(header, static_cast<std::uint32_t>(img.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  Chunk(out, "IHDR", header);

  // Raw scanlines, each led by filter type 0.
  const std::size_t row = static_cast<std::size_t>(img.width) * 3;
  std::vector<std::uint8_t> raw;
  raw.reserve((row + 1) * img.height);
  for (int y = 0; y < img.height; ++y) {
    raw.push_back(0);
    const auto* src = img.pixels.data() + row * y;
    raw.insert(raw.end(), src, src + row);
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  std::size_t pos = 0;
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    const bool last = pos + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
  } while (pos < raw.size());
  Put32(z, (b << 16) | a);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::string& path, const RgbImage& image) {
  const auto bytes = EncodePng(image);
  return WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool DecodeStoredPng(const std::vector<std::uint8_t>& f, RgbImage& out, std::string& error) {
  if (f.size() < 8 || std::memcmp(f.data(), kSignature, 8) != 0) {
    error = "not a PNG file";
    return false;
  }
  std::vector<std::uint8_t> z;
  int channels = 0;
  std::size_t p = 8;
  while (p + 12 <= f.size()) {
    const std::uint32_t len = Get32(&f[p]);
    if (p + 12 + len > f.size()) {
      error = "a chunk runs past the end";
      return false;
    }
    const std::string type(reinterpret_cast<const char*>(&f[p + 4]), 4);
    const std::uint8_t* data = &f[p + 8];
    if ((Crc(&f[p + 4], len + 4) ^ 0xFFFFFFFFu) != Get32(data + len)) {
      error = "bad checksum in " + type;
      return false;
    }
    if (type == "IHDR") {
      if (len != 13) {
        error = "bad header";
        return false;
      }
      out.width = static_cast<int>(Get32(data));
      out.height = static_cast<int>(Get32(data + 4));
      if (data[8] != 8 || (data[9] != 2 && data[9] != 6) || data[12] != 0 || out.width <= 0 ||
          out.height <= 0 || out.width > 16384 || out.height > 16384) {
        error = "only 8-bit RGB or RGBA images without interlace are read";
        return false;
      }
      channels = data[9] == 2 ? 3 : 4;
    } else if (type == "IDAT") {
      z.insert(z.end(), data, data + len);
    } else if (type == "IEND") {
      break;
    }
    p += 12 + len;
  }
  if (channels == 0 || z.size() < 6) {
    error = "no image data";
    return false;
  }
  std::vector<std::uint8_t> raw;
  std::size_t q = 2;
  for (bool last = false; !last;) {
    if (q + 5 > z.size()) {
      error = "image data ends early";
      return false;
    }
    last = z[q] & 1;
    if ((z[q] >> 1) != 0) {
      error = "compressed image data (only stored blocks are read)";
      return false;
    }
    const std::size_t n = z[q + 1] | (z[q + 2] << 8);
    if (q + 5 + n > z.size()) {
      error = "a stored block runs past the end";
      return false;
    }
    raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(q + 5),
               z.begin() + static_cast<std::ptrdiff_t>(q + 5 + n));
    q += 5 + n;
  }
  const std::size_t row = static_cast<std::size_t>(out.width) * channels;
  if (raw.size() != (row + 1) * out.height) {
    error = "image data has the wrong size";
    return false;
  }
  out.pixels.assign(static_cast<std::size_t>(out.width) * out.height * 3, 0);
  for (int y = 0; y < out.height; ++y) {
    if (raw[(row + 1) * y] != 0) {
      error = "filtered rows are not read";
      return false;
    }
    const std::uint8_t* src = &raw[(row + 1) * y + 1];
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 3; ++c)
        out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 3 + c] = src[x * channels + c];
  }
  return true;
}

}  // namespace aloft
