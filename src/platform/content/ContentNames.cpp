/*
 * Collects, per component type, the names its code and fields use to reach other content, and
 * checks them against the loaded files. Declarations gather in one shared list; validation loads
 * the content files, walks their objects once to collect tags and names, then walks them again to
 * test each component's declarations. The first name that does not resolve throws, so declarations
 * must be in place before validation runs.
 */
#include "platform/content/ContentNames.h"

#include <filesystem>
#include <memory>
#include <set>

#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace aloft {

namespace {

// A function-local static is built on first use, so declarations made by static initialisers in
// other source files work in whatever order those run.
std::vector<DeclaredContentNames>& Declared() {
  static std::vector<DeclaredContentNames> list;
  return list;
}

void Append(std::vector<std::string>& to, std::initializer_list<const char*> names) {
  for (const char* n : names) to.emplace_back(n);
}

}  // namespace

ContentNames& ContentNames::tags(std::initializer_list<const char*> names) {
  Append(tagNames, names);
  return *this;
}
ContentNames& ContentNames::objects(std::initializer_list<const char*> names) {
  Append(objectNames, names);
  return *this;
}
ContentNames& ContentNames::resources(std::initializer_list<const char*> paths) {
  Append(resourcePaths, paths);
  return *this;
}

void DeclareContentNames(std::type_index type, ContentNames names) {
  Declared().push_back({type, std::move(names)});
}

const std::vector<DeclaredContentNames>& DeclaredContentNamesList() { return Declared(); }

void ValidateContentNames(ContentLibrary& content) {
  const std::vector<ContentFile> files = ContentFilesOf(content);

  // Filled from all files before the first check, so a component may look for an object that lives
  // in another file.
  std::set<std::string> tags, names;
  for (const ContentFile& f : files)
    EachObjectIn(f, [&](const GameObject& o) {
      tags.insert(o.tag());
      names.insert(o.name());
    });

  for (const ContentFile& f : files)
    EachObjectIn(f, [&](const GameObject& o) {
      for (const auto& comp : o.components())
        for (const DeclaredContentNames& d : Declared()) {
          const TypeInfo& type = comp->typeInfo();
          // A declaration covers the type itself and types naming it as baseCppType; nothing
          // further up is followed.
          if (type.cppType != d.type && type.baseCppType != d.type) continue;
          const std::string at = ContentPointerOf(*comp, f.roots);
          auto fail = [&](const std::string& where, const std::string& problem) {
            throw ContentError(f.file, at + where, type.name + " " + problem);
          };
          for (const auto& tag : d.names.tagNames)
            if (!tags.count(tag))
              fail("", "finds objects by the tag \"" + tag +
                           "\", which no scene object or template carries");
          for (const auto& name : d.names.objectNames)
            if (!names.count(name))
              fail("", "finds the object named \"" + name + "\", which no scene or template has");
          for (const auto& path : d.names.resourcePaths)
            if (!content.hasResource(path))
              fail("", "loads the template '" + path + "', which does not exist (resources/" +
                           path + ".json)");
          for (const auto& field : d.names.pathFields) {
            // Empty entries are skipped but keep their index: a bad third entry of "templates" is
            // reported at "/fields/templates/2".
            const auto paths = field.paths(*comp);
            for (std::size_t i = 0; i < paths.size(); ++i)
              if (!paths[i].empty() && !content.hasResource(paths[i]))
                fail("/fields/" + field.field + "/" + std::to_string(i),
                     "names the template '" + paths[i] + "', which does not exist (resources/" +
                         paths[i] + ".json)");
          }
          for (const auto& field : d.names.fileFields) {
            const std::string name = field.name(*comp);
            const std::string file = field.folder + "/" + name + ".json";
            std::error_code missing;
            // A name containing ".." is reported as missing without looking at the disk. The
            // error_code overload makes a failed lookup count as no file instead of throwing.
            if (!name.empty() &&
                (name.find("..") != std::string::npos ||
                 !std::filesystem::is_regular_file(content.root() / file, missing)))
              fail("/fields/" + field.field,
                   "names '" + name + "', which does not exist (" + file + ")");
          }
        }
    });
}

}  // namespace aloft
