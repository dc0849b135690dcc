#include "platform/render/Pictures.h"

#include <set>

#include "platform/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/PictureBook.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonDrawer.h"
#include "platform/skeleton/SkeletonPose.h"

namespace aloft {

namespace {

// The running engine's pictures; none without an engine or when the book is broken (the
// start-up check reports that, drawing goes on with plain rectangles).
const PictureBook* Book() {
  static const PictureBook none;
  Engine* engine = Engine::current();
  if (!engine) return &none;
  ContentLibrary& content = engine->content();
  // Pictures are drawn many times a frame: keep the last folder's book at hand.
  static ContentLibrary* lastContent = nullptr;
  static std::string lastRoot;
  static std::shared_ptr<const PictureBook> last;
  if (&content == lastContent && content.root().string() == lastRoot && last) return last.get();
  try {
    last = LoadPictureBook(content);
  } catch (const ContentError& e) {
    static std::set<std::string> told;
    if (told.insert(content.root().string()).second)
      Log::warn("pictures", std::string(e.what()) + "; drawing plain rectangles");
    last = std::make_shared<const PictureBook>();
  }
  lastContent = &content;
  lastRoot = content.root().string();
  return last.get();
}

struct FigureName {
  const Picture* picture = nullptr;
  std::string skeleton, skin = "default";
};

// "<picture>/<skeleton>[/<skin>]" where the picture has a figure.
FigureName ParseFigureName(const PictureBook& book, std::string_view name) {
  FigureName out;
  const auto slash = name.find('/');
  if (slash == std::string_view::npos) return out;
  auto it = book.find(name.substr(0, slash));
  if (it == book.end() || !it->second.figure) return out;
  std::string rest(name.substr(slash + 1));
  if (auto skin = rest.find('/'); skin != std::string::npos) {
    out.skin = rest.substr(skin + 1);
    rest.resize(skin);
  }
  out.picture = &it->second;
  out.skeleton = std::move(rest);
  return out;
}

// The skeleton standing calm, drawn over the picture's shapes and cut to its clip box.
void DrawFigure(const FigureName& f, Painter& painter, Color color) {
  const PictureFigure& place = *f.picture->figure;
  const SkeletonData& data = LoadSkeleton(Engine::current()->content(), f.skeleton);
  Pose pose = ComputePose(data, PoseInput{});
  std::vector<DrawVertex> figure;
  BuildFigure(data, f.skin, pose, Affine::TRS(place.offset, 0, {place.scale, place.scale}),
              Color::White(), figure);
  PaintPicture(*f.picture, painter, color);
  painter.triangles(ClipTriangles(figure, place.clipMin, place.clipMax));
}

}  // namespace

bool DrawPicture(std::string_view name, Painter& painter, Color color) {
  const PictureBook& book = *Book();
  if (auto it = book.find(name); it != book.end()) {
    PaintPicture(it->second, painter, color);
    return true;
  }
  if (FigureName f = ParseFigureName(book, name); f.picture) {
    DrawFigure(f, painter, color);
    return true;
  }
  painter.rect({-0.5f, -0.5f}, {0.5f, 0.5f}, color);
  return name.empty();
}

bool HasPicture(std::string_view name) {
  const PictureBook& book = *Book();
  return book.count(name) > 0 || ParseFigureName(book, name).picture;
}

std::vector<std::string> PictureNames() {
  std::vector<std::string> out;
  for (const auto& [name, picture] : *Book()) out.push_back(name);
  return out;
}

}  // namespace aloft
