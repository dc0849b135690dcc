#pragma once
// Finds and loads content: the build list, scenes and templates ("resources by path") from
// JSON files under the assets folder. Loaded files become template object trees, cached; a
// scene load copies its trees into the engine. Every file is validated as it is read: a
// problem stops loading with a ContentError naming the file, the JSON pointer and the reason.

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace aloft {

class GameObject;

class ContentError : public std::runtime_error {
 public:
  ContentError(std::string file, std::string pointer, std::string problem);
  const std::string& file() const { return file_; }
  const std::string& pointer() const { return pointer_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string file_, pointer_, problem_;
};

class ContentLibrary {
 public:
  explicit ContentLibrary(std::filesystem::path assetsDir);
  ~ContentLibrary();

  const std::filesystem::path& root() const { return root_; }
  // Scene names by build index, from assets/build.json. Throws ContentError.
  const std::vector<std::string>& buildList();
  // The template trees of a scene (assets/scenes/<name>.json). Throws ContentError.
  const std::vector<std::unique_ptr<GameObject>>& scene(std::string_view name);
  // A template by resource path (assets/resources/<path>.json). Throws ContentError.
  GameObject& resource(std::string_view path);
  // As resource(), but null when there is no such file; content errors still throw.
  GameObject* tryResource(std::string_view path);
  bool hasResource(std::string_view path) const;
  // Loads the build list, every scene in it and every template under resources/.
  void validateAll();
  // Text content of a file inside the assets folder (roster tables and the like).
  std::string readText(std::string_view relativePath);

  // Names of assets that may be referenced (sprites, clips...), per kind; empty = any name.
  void declareAssetKind(std::string kind, std::vector<std::string> names);
  const std::vector<std::string>* assetNames(std::string_view kind) const;

 private:
  friend class ContentLoader;
  // Reads a file and builds it with `load`, refusing files that refer back to themselves.
  template <class Load>
  auto loadGuarded(const std::string& shown, Load&& load);

  std::filesystem::path root_;
  std::vector<std::string> buildList_;
  bool buildListLoaded_ = false;
  std::map<std::string, std::vector<std::unique_ptr<GameObject>>, std::less<>> scenes_;
  std::map<std::string, std::unique_ptr<GameObject>, std::less<>> resources_;
  std::vector<std::string> loading_;  // files being loaded, to catch reference cycles
  std::map<std::string, std::vector<std::string>, std::less<>> assetKinds_;
};

}  // namespace aloft
