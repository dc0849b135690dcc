/*
 * Loads scenes and resource templates from the content folder on first request and keeps them for
 * later ones. scene() and resource() check the name, then go through loadGuarded(), which reads
 * the text, hands it to a ContentLoader and catches files that refer back to themselves. Problems
 * are thrown as ContentError with the file and the place in it, and only finished results enter
 * the caches, so a failed load is tried again when next asked for.
 */
#include "platform/content/ContentLibrary.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/content/ContentLoader.h"
#include "platform/content/ContentPaths.h"
#include "platform/core/GameObject.h"
#include "platform/services/AtomicFile.h"

namespace aloft {

// The message is built before the strings are moved, because the base class is initialised first.
// It reads like "build.json: /scenes/2: expected a scene name".
ContentError::ContentError(std::string file, std::string pointer, std::string problem)
    : std::runtime_error(file + ": " + pointer + ": " + problem),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      problem_(std::move(problem)) {}

ContentLibrary::ContentLibrary(std::filesystem::path assetsDir) : root_(std::move(assetsDir)) {}
// Defined here, where GameObject is a complete type, as the unique_ptrs need that to delete their
// trees.
ContentLibrary::~ContentLibrary() = default;

namespace {
// Resource paths come from content and code; keep them inside the resources folder.
bool safeRelative(std::string_view path) {
  // A leading slash must be refused, since joining an absolute path to the root would drop the
  // root.
  if (path.empty() || path.front() == '/') return false;
  std::size_t start = 0;
  // The `<=` lets the loop run once more after a trailing slash: for "a/" the last part starts at
  // the end, is empty and is refused.
  while (start <= path.size()) {
    auto end = path.find('/', start);
    std::string_view part = path.substr(start, end == std::string_view::npos ? end : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return path.find('\0') == std::string_view::npos;
}

std::string readOrFail(const std::filesystem::path& file, const std::string& shown) {
  std::string text;
  if (!ReadWholeFile(file, text)) throw ContentError(shown, "/", "cannot read the file");
  return text;
}
}  // namespace

const std::vector<std::string>& ContentLibrary::buildList() {
  // A flag of its own, so that an empty scene list also counts as loaded.
  if (buildListLoaded_) return buildList_;
  const std::string shown = "build.json";
  std::string text = readOrFail(root_ / shown, shown);
  // With exceptions turned off, bad JSON comes back as a discarded value and can be reported as a
  // ContentError like the other problems.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) throw ContentError(shown, "/", "not valid JSON");
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
    throw ContentError(shown, "/", "expected {\"scenes\": [scene names in build order]}");
  // Filled apart from the member, so an error halfway leaves no partial list behind.
  std::vector<std::string> list;
  for (std::size_t i = 0; i < j["scenes"].size(); ++i) {
    const auto& s = j["scenes"][i];
    std::string where = "/scenes/" + std::to_string(i);
    if (!s.is_string() || !safeRelative(s.get<std::string>()))
      throw ContentError(shown, where, "expected a scene name");
    if (std::find(list.begin(), list.end(), s.get<std::string>()) != list.end())
      throw ContentError(shown, where, "scene '" + s.get<std::string>() + "' is listed twice");
    list.push_back(s.get<std::string>());
  }
  buildList_ = std::move(list);
  buildListLoaded_ = true;
  return buildList_;
}

// `loading_` is the stack of files now being read. The loader is given this library, so a file can
// ask for another one before its own load ends; if A needs B and B needs A, the second request for
// A finds it on the stack and throws. The return type is deduced, so this definition must stay
// above its callers.
template <class Load>
auto ContentLibrary::loadGuarded(const std::string& shown, Load&& load) {
  if (std::find(loading_.begin(), loading_.end(), shown) != loading_.end())
    throw ContentError(shown, "/", "refers back to itself");
  loading_.push_back(shown);
  try {
    std::string text = readOrFail(root_ / shown, shown);
    ContentLoader loader(*this, shown);
    auto result = load(loader, text);
    loading_.pop_back();
    return result;
  } catch (...) {
    // The entry must go on failure too, or a later attempt at the same file would be taken for a
    // cycle.
    loading_.pop_back();
    throw;
  }
}

const std::vector<std::unique_ptr<GameObject>>& ContentLibrary::scene(std::string_view name) {
  auto it = scenes_.find(name);
  if (it != scenes_.end()) return it->second;
  const std::string shown = "scenes/" + std::string(name) + ".json";
  if (!safeRelative(name)) throw ContentError(shown, "/", "not a valid scene name");
  auto trees =
      loadGuarded(shown, [](ContentLoader& l, const std::string& t) { return l.loadScene(t); });
  return scenes_.emplace(std::string(name), std::move(trees)).first->second;
}

// Answers without loading: true means the resource is loaded already or its file exists, not that
// the file is valid.
bool ContentLibrary::hasResource(std::string_view path) const {
  if (resources_.count(std::string(path))) return true;
  std::error_code ec;
  return safeRelative(path) &&
         std::filesystem::is_regular_file(root_ / "resources" / (std::string(path) + ".json"), ec);
}

// Null stands for a path that is malformed or has no file. A file that exists but is broken still
// throws, from resource().
GameObject* ContentLibrary::tryResource(std::string_view path) {
  auto it = resources_.find(path);
  if (it != resources_.end()) return it->second.get();
  if (!hasResource(path)) return nullptr;
  return &resource(path);
}

GameObject& ContentLibrary::resource(std::string_view path) {
  auto it = resources_.find(path);
  if (it != resources_.end()) return *it->second;
  const std::string shown = "resources/" + std::string(path) + ".json";
  if (!safeRelative(path)) throw ContentError(shown, "/", "not a valid resource path");
  auto root =
      loadGuarded(shown, [](ContentLoader& l, const std::string& t) { return l.loadTemplate(t); });
  return *resources_.emplace(std::string(path), std::move(root)).first->second;
}

// Loads everything through the normal calls, so it stops at the first error and leaves what it
// loaded in the caches. Scenes absent from build.json are not loaded by name here.
void ContentLibrary::validateAll() {
  for (const auto& name : buildList()) scene(name);
  for (const auto& p : JsonFilesUnder(root_ / "resources")) resource(p);
}

// Takes the full relative path with its extension, unlike scene() and resource(), and reads from
// disk on each call.
std::string ContentLibrary::readText(std::string_view relativePath) {
  const std::string shown(relativePath);
  if (!safeRelative(relativePath)) throw ContentError(shown, "/", "not a valid content path");
  return readOrFail(root_ / shown, shown);
}

// Declaring a kind again replaces its names; it does not add to them.
void ContentLibrary::declareAssetKind(std::string kind, std::vector<std::string> names) {
  assetKinds_[std::move(kind)] = std::move(names);
}

// Null means the kind was never declared, which differs from a declared kind with an empty list.
const std::vector<std::string>* ContentLibrary::assetNames(std::string_view kind) const {
  auto it = assetKinds_.find(kind);
  return it == assetKinds_.end() ? nullptr : &it->second;
}

}  // namespace aloft
