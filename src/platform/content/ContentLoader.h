#pragma once
// Reads one content file (a scene or a template) into template object trees. Internal to the
// content library.

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace aloft {

class ContentLibrary;
class GameObject;

class ContentLoader : public ContentReader {
 public:
  ContentLoader(ContentLibrary& library, std::string file);

  // Parses the file's text and builds its top-level objects ("objects" for scenes, "object"
  // for templates). Throws ContentError.
  std::vector<std::unique_ptr<GameObject>> loadScene(const std::string& text);
  std::unique_ptr<GameObject> loadTemplate(const std::string& text);

  [[noreturn]] void fail(const std::string& message) override;
  void deferReference(const nlohmann::json& ref,
                      std::function<std::string(GameObject*)> bind) override;
  void checkAsset(std::string_view kind, const std::string& name) override;
  void deferCheck(std::function<std::string()> check) override;
  void enter(std::string_view segment) override;
  void leave() override;

 private:
  struct Pending {
    std::string pointer;
    nlohmann::json ref;
    std::function<std::string(GameObject*)> bind;
  };
  nlohmann::json parse(const std::string& text);
  std::unique_ptr<GameObject> buildObject(const nlohmann::json& j);
  void applyComponent(GameObject& object, const nlohmann::json& j);
  void applyFields(Component& component, const nlohmann::json& fields);
  GameObject* resolvePath(const std::string& path) const;
  void resolveReferences();
  std::string pointer() const;

  ContentLibrary& library_;
  std::string file_;
  std::vector<std::string> pointer_;
  std::vector<GameObject*> tops_;
  std::vector<Pending> pending_;
  std::vector<std::pair<std::string, std::function<std::string()>>> checks_;
};

}  // namespace aloft
