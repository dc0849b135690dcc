/*
 * Turns the JSON text of one scene or template into object trees in two phases. The first walks
 * the document from objects to components to fields, creating or copying objects and setting
 * values, while references and late checks are only queued. The second runs once the file's trees
 * exist: it looks up the queued references, hands the targets to their callbacks, then runs the
 * checks. A stack of path segments follows the walk so that an error can name its place. Top-level
 * objects and both queues live in the loader, so one loader serves one file.
 */
#include "platform/content/ContentLoader.h"

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/content/ObjectCopier.h"
#include "platform/core/FieldTraits.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace aloft {

ContentLoader::ContentLoader(ContentLibrary& library, std::string file)
    : library_(library), file_(std::move(file)) {}

// Segments are stored raw and escaped only here: "objects", "0", "a/b" gives "/objects/0/a~1b". An
// empty stack gives "/".
std::string ContentLoader::pointer() const {
  std::string p;
  for (const auto& s : pointer_) p += "/" + EscapePointerSegment(s);
  return p.empty() ? "/" : p;
}

void ContentLoader::fail(const std::string& message) {
  throw ContentError(file_, pointer(), message);
}

void ContentLoader::enter(std::string_view segment) { pointer_.emplace_back(segment); }
void ContentLoader::leave() { pointer_.pop_back(); }

void ContentLoader::deferReference(const nlohmann::json& ref,
                                   std::function<std::string(GameObject*)> bind) {
  // Exactly one key is allowed, so resolveReferences can treat a reference without "object" as a
  // "resource" one.
  if (!ref.is_object() || ref.size() != 1 || (!ref.contains("object") && !ref.contains("resource")))
    fail("expected a reference {\"object\": \"path\"} or {\"resource\": \"path\"}, got " +
         DescribeJson(ref));
  const auto& target = ref.begin().value();
  if (!target.is_string()) fail("a reference path must be a text");
  // The place is saved as text now, because the stack will have moved on by the time the reference
  // is looked up.
  pending_.push_back({pointer(), ref, std::move(bind)});
}

void ContentLoader::deferCheck(std::function<std::string()> check) {
  checks_.emplace_back(pointer(), std::move(check));
}

void ContentLoader::checkAsset(std::string_view kind, const std::string& name) {
  const auto* names = library_.assetNames(kind);
  // With no list for this kind, or with an empty name, there is nothing to compare and the name is
  // accepted.
  if (!names || name.empty()) return;
  for (const auto& n : *names)
    if (n == name) return;
  fail("unknown " + std::string(kind) + " '" + name + "'");
}

nlohmann::json ContentLoader::parse(const std::string& text) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    auto pos = what.find("]: ");
    fail("not valid JSON (" + (pos == std::string::npos ? what : what.substr(pos + 3)) + ")");
  }
  return {};
}

std::vector<std::unique_ptr<GameObject>> ContentLoader::loadScene(const std::string& text) {
  nlohmann::json j = parse(text);
  if (!j.is_object()) fail("a scene file holds an object with \"objects\"");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "objects" && it.key() != "extends") {
      // No leave() is needed, since fail throws; entering first puts the unknown key into the
      // reported place.
      enter(it.key());
      fail("unknown key (a scene file has \"objects\" and may have \"extends\")");
    }
  if (!j.contains("objects") || !j["objects"].is_array())
    fail("a scene file needs a list \"objects\"");
  std::vector<std::unique_ptr<GameObject>> out;
  // A scene may start as a copy of another (a lesson can be a level plus its hints): the base's
  // objects come first, then this file's, which may refer to them by path.
  if (j.contains("extends")) {
    ReaderScope scope(*this, "extends");
    if (!j["extends"].is_string()) fail("expected the name of the scene this one extends");
    // The base belongs to the library, so this scene takes copies and leaves it unchanged. An
    // error thrown while the base loads passes through unwrapped, unlike one from a template.
    const auto& base = library_.scene(j["extends"].get<std::string>());
    std::vector<const GameObject*> sources;
    for (const auto& o : base) sources.push_back(o.get());
    for (auto& copy : ObjectCopier::copyForest(sources)) {
      // The raw pointer stays valid when the list grows, as only the unique_ptr moves. Base
      // objects enter tops_ first, so on equal names a path finds the base's object.
      tops_.push_back(copy.get());
      out.push_back(std::move(copy));
    }
  }
  ReaderScope scope(*this, "objects");
  const auto& list = j["objects"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    ReaderScope item(*this, std::to_string(i));
    out.push_back(buildObject(list[i]));
    tops_.push_back(out.back().get());
  }
  resolveReferences();
  return out;
}

std::unique_ptr<GameObject> ContentLoader::loadTemplate(const std::string& text) {
  nlohmann::json j = parse(text);
  if (!j.is_object() || !j.contains("object"))
    fail("a template file holds an object with \"object\"");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "object") {
      enter(it.key());
      fail("unknown key (a template file has only \"object\")");
    }
  std::unique_ptr<GameObject> root;
  {
    ReaderScope scope(*this, "object");
    root = buildObject(j["object"]);
  }
  // The root is the only top-level object, so an "object" path inside a template begins with the
  // root's own name.
  tops_.push_back(root.get());
  resolveReferences();
  return root;
}

// Builds one object and, by recursion, its children. With "template" it starts from a copy of that
// tree, and a key left out keeps the template's value. Children are added, not matched: a template
// with two children plus one entry under "children" gives three, the new one last.
std::unique_ptr<GameObject> ContentLoader::buildObject(const nlohmann::json& j) {
  if (!j.is_object()) fail("expected an object description, got " + DescribeJson(j));
  static const char* kKeys[] = {"name",     "tag",   "layer",      "active",   "position",
                                "rotation", "scale", "components", "children", "template"};
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : kKeys) known = known || it.key() == k;
    if (!known) {
      ReaderScope scope(*this, it.key());
      fail(
          "unknown key of an object (known: name, tag, layer, active, position, rotation, "
          "scale, components, children, template)");
    }
  }
  // Call only for a key that is present: operator[] on a const json object does not insert a
  // missing one, and reading it is undefined.
  auto text = [&](const char* key) -> std::string {
    ReaderScope scope(*this, key);
    if (!j[key].is_string()) fail("expected a text, got " + DescribeJson(j[key]));
    return j[key].get<std::string>();
  };

  std::unique_ptr<GameObject> object;
  if (j.contains("template")) {
    std::string path = text("template");
    ReaderScope scope(*this, "template");
    GameObject* source = nullptr;
    try {
      source = library_.tryResource(path);
    } catch (const ContentError& e) {
      // A broken template is reported at the place that uses it, with the template's own message
      // inside, so nested templates build up a chain.
      fail("template '" + path + "' cannot be loaded: " + e.what());
    }
    if (!source) fail("no template '" + path + "' (assets/resources/" + path + ".json)");
    // The library's tree is shared by its users, so the overrides below must land on a copy.
    object = ObjectCopier::copyTree(*source);
  } else {
    // A copied template brings its name along; only a fresh object must state one.
    if (!j.contains("name")) fail("an object needs a \"name\"");
    object = std::make_unique<GameObject>();
  }
  if (j.contains("name")) object->name_ = text("name");
  if (j.contains("tag")) object->tag_ = text("tag");
  if (j.contains("layer")) {
    ReaderScope scope(*this, "layer");
    FieldTraits<int>::fromJson(object->layer_, j["layer"], *this);
  }
  if (j.contains("active")) {
    ReaderScope scope(*this, "active");
    FieldTraits<bool>::fromJson(object->active_, j["active"], *this);
  }
  Transform& t = object->transform();
  if (j.contains("position")) {
    ReaderScope scope(*this, "position");
    FieldTraits<Vec3>::fromJson(t.localPosition, j["position"], *this);
  }
  if (j.contains("rotation")) {
    ReaderScope scope(*this, "rotation");
    FieldTraits<float>::fromJson(t.localRotation, j["rotation"], *this);
  }
  if (j.contains("scale")) {
    ReaderScope scope(*this, "scale");
    if (j["scale"].is_number()) {
      // One number scales all three axes alike: 2 gives {2, 2, 2}.
      float s = j["scale"].get<float>();
      t.localScale = {s, s, s};
    } else {
      FieldTraits<Vec3>::fromJson(t.localScale, j["scale"], *this);
    }
  }
  if (j.contains("components")) {
    ReaderScope scope(*this, "components");
    const auto& list = j["components"];
    if (!list.is_array()) fail("expected a list of components");
    for (std::size_t i = 0; i < list.size(); ++i) {
      ReaderScope item(*this, std::to_string(i));
      applyComponent(*object, list[i]);
    }
  }
  if (j.contains("children")) {
    ReaderScope scope(*this, "children");
    const auto& list = j["children"];
    if (!list.is_array()) fail("expected a list of child objects");
    for (std::size_t i = 0; i < list.size(); ++i) {
      ReaderScope item(*this, std::to_string(i));
      auto child = buildObject(list[i]);
      child->parent_ = object.get();
      object->children_.push_back(std::move(child));
    }
  }
  return object;
}

void ContentLoader::applyComponent(GameObject& object, const nlohmann::json& j) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
    fail("a component needs a \"type\" naming its class");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled") {
      ReaderScope scope(*this, it.key());
      fail("unknown key of a component (known: type, enabled, fields)");
    }
  const std::string typeName = j["type"].get<std::string>();
  const TypeInfo* type = Registry::get().find(typeName);
  // A registered type without a create function cannot be built from content and gets the same
  // error as an unregistered one.
  if (!type || !type->create) {
    ReaderScope scope(*this, "type");
    fail("unknown component type '" + typeName + "'");
  }
  // On a copied template, a component of a type it already has is overridden, not added.
  Component* target = nullptr;
  // The match is on the exact type, so a component of a derived type does not count. Within one
  // list, too, a second entry of the same type changes the first one's component.
  for (const auto& c : object.components_)
    if (&c->typeInfo() == type) target = c.get();
  if (!target) {
    auto made = type->create();
    made->object_ = &object;
    // Set before the fields are read, because applyFields looks them up through typeInfo().
    made->type_ = type;
    target = made.get();
    object.components_.push_back(std::move(made));
  }
  if (j.contains("enabled")) {
    ReaderScope scope(*this, "enabled");
    FieldTraits<bool>::fromJson(target->enabled_, j["enabled"], *this);
  }
  if (j.contains("fields")) {
    ReaderScope scope(*this, "fields");
    applyFields(*target, j["fields"]);
  }
}

// Fields not listed keep their default or the template's value. The json type stores objects
// sorted by key, so the order written in the file does not decide which field is set first.
void ContentLoader::applyFields(Component& component, const nlohmann::json& fields) {
  if (!fields.is_object()) fail("expected an object of field values");
  const TypeInfo& type = component.typeInfo();
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    ReaderScope scope(*this, it.key());
    const FieldInfo* f = type.findField(it.key());
    if (!f) fail(type.name + " has no field '" + it.key() + "'");
    if (!f->isData()) fail(type.name + "." + it.key() + " is computed and cannot be set here");
    f->ops->fromJson(f->address(component), it.value(), *this);
  }
}

// Splits at the first slash: "Board/Slot/Icon" looks for the top-level object "Board" and asks it
// for "Slot/Icon". The first top-level object with the name decides; a later namesake is not tried
// even if the child is missing.
GameObject* ContentLoader::resolvePath(const std::string& path) const {
  auto slash = path.find('/');
  std::string top = path.substr(0, slash);
  for (GameObject* t : tops_)
    if (t->name() == top)
      return slash == std::string::npos ? t : t->findChild(path.substr(slash + 1));
  return nullptr;
}

// Binds references first and runs checks second, so a check may read fields that references
// filled. In both, an empty text means success and anything else becomes the error.
void ContentLoader::resolveReferences() {
  std::vector<Pending> pending = std::move(pending_);
  pending_.clear();
  for (auto& p : pending) {
    auto failHere = [&](const std::string& message) {
      throw ContentError(file_, p.pointer, message);
    };
    GameObject* target = nullptr;
    if (p.ref.contains("object")) {
      std::string path = p.ref["object"].get<std::string>();
      target = resolvePath(path);
      if (!target) failHere("no object '" + path + "' in this file");
    } else {
      std::string path = p.ref["resource"].get<std::string>();
      try {
        target = library_.tryResource(path);
      } catch (const ContentError& e) {
        failHere("template '" + path + "' cannot be loaded: " + e.what());
      }
      if (!target) failHere("no template '" + path + "' (assets/resources/" + path + ".json)");
    }
    std::string problem = p.bind(target);
    if (!problem.empty()) failHere(problem);
  }
  auto checks = std::move(checks_);
  checks_.clear();
  for (auto& [where, check] : checks) {
    std::string problem = check();
    if (!problem.empty()) throw ContentError(file_, where, problem);
  }
}

}  // namespace aloft
