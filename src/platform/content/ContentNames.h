#pragma once
// The names a component type's code and fields use to reach other content: the tags and object
// names it finds objects by, the templates (resource paths) it loads, and the fields whose texts
// are resource paths. Game code declares them once, beside the type's reflection description:
//
//   const bool kNames = aloft::DeclareContentNames<Seeker>(
//       aloft::ContentNames().tags({"Target"}).objects({"Score text"}));
//   const bool kPaths = aloft::DeclareContentNames<Spawner>(
//       aloft::ContentNames().resourceList(&Spawner::templates, "templates"));
//
// ValidateContentNames checks, for every object of a build-list scene or a template that carries
// the type, that some scene object or template has each tag and object name, and that each
// resource path names a template: a content error names the file, the component's place (and
// the field) and the name that does not resolve.

#include <functional>
#include <initializer_list>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace aloft {

class Component;
class ContentLibrary;

struct ContentNames {
  struct PathField {
    std::string field;
    std::function<std::vector<std::string>(const Component&)> paths;
  };
  struct FileField {
    std::string field, folder;  // the file is <folder>/<text>.json under the content root
    std::function<std::string(const Component&)> name;
  };
  std::vector<std::string> tagNames, objectNames, resourcePaths;
  std::vector<PathField> pathFields;
  std::vector<FileField> fileFields;

  ContentNames& tags(std::initializer_list<const char*> names);
  ContentNames& objects(std::initializer_list<const char*> names);
  ContentNames& resources(std::initializer_list<const char*> paths);
  // A list field whose entries are resource paths (an empty entry is allowed: nothing to load).
  template <class T>
  ContentNames& resourceList(std::vector<std::string> T::*member, std::string field) {
    pathFields.push_back({std::move(field), [member](const Component& c) {
                            return static_cast<const T&>(c).*member;
                          }});
    return *this;
  }
  // A text field naming a content file <folder>/<text>.json (empty: none).
  template <class T>
  ContentNames& contentFile(std::string T::*member, std::string field, std::string folder) {
    fileFields.push_back({std::move(field), std::move(folder), [member](const Component& c) {
                            return static_cast<const T&>(c).*member;
                          }});
    return *this;
  }
};

struct DeclaredContentNames {
  std::type_index type;
  ContentNames names;
};

void DeclareContentNames(std::type_index type, ContentNames names);
template <class T>
bool DeclareContentNames(ContentNames names) {
  DeclareContentNames(std::type_index(typeid(T)), std::move(names));
  return true;
}
const std::vector<DeclaredContentNames>& DeclaredContentNamesList();

// Throws ContentError at the first name that does not resolve.
void ValidateContentNames(ContentLibrary& content);

}  // namespace aloft
