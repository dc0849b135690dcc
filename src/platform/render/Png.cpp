/*
 * Converts between RGB pixel buffers and PNG bytes through libpng's simplified API. Writing
 * encodes the whole image in memory first and then hands the bytes to the file writer, so a failed
 * encode does not touch the target file. Reading checks the signature and the size before it
 * allocates pixels, then repacks four bytes a pixel into three.
 */
#include "platform/render/Png.h"

#include <png.h>

#include <cstring>

#include "platform/services/AtomicFile.h"

namespace aloft {

namespace {

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr png_uint_32 kMaxSide = 16384;

png_image BlankImage() {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  return image;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const RgbImage& img) {
  // The cast comes first so that the product is computed in size_t rather than int; a 2 by 2 image
  // needs 12 bytes.
  if (img.width <= 0 || img.height <= 0 ||
      img.pixels.size() < static_cast<std::size_t>(img.width) * img.height * 3)
    return {};
  png_image image = BlankImage();
  image.width = static_cast<png_uint_32>(img.width);
  image.height = static_cast<png_uint_32>(img.height);
  image.format = PNG_FORMAT_RGB;
  // Room for the worst case (nothing compresses), so one pass writes it.
  std::vector<std::uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(image));
  // Goes in as the room in the buffer and comes back as the bytes written, which the resize below
  // relies on.
  png_alloc_size_t size = out.size();
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, img.pixels.data(), 0, nullptr))
    return {};
  out.resize(size);
  return out;
}

bool WritePng(const std::string& path, const RgbImage& image) {
  const auto bytes = EncodePng(image);
  if (bytes.empty()) return false;
  return WriteFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool DecodePng(const std::vector<std::uint8_t>& f, RgbImage& out, std::string& error) {
  if (f.size() < 8 || std::memcmp(f.data(), kSignature, 8) != 0) {
    error = "not a PNG file";
    return false;
  }
  png_image image = BlankImage();
  if (!png_image_begin_read_from_memory(&image, f.data(), f.size())) {
    error = image.message;
    return false;
  }
  // The sides come from the file's header, so they are checked before they size a buffer. Leaving
  // between begin and finish means the image has to be freed here.
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    error = "only images up to 16384 pixels a side are read";
    return false;
  }
  // Read with alpha so that the colour channels come through unblended.
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = image.message;
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 3);
  for (std::size_t i = 0, n = static_cast<std::size_t>(out.width) * out.height; i < n; ++i)
    std::memcpy(&out.pixels[i * 3], &rgba[i * 4], 3);
  return true;
}

}  // namespace aloft
