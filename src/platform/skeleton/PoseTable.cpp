/*
 * Reads the JSON tables that map animator states to poses and caches them per content folder and
 * controller. ReadTable checks the file strictly and calls ReadKey for each state, which accepts a
 * short and a long form. LoadPoseTable does the caching and lets a broken file throw.
 * ValidatePoseTables passes that error on at start-up, while PoseTableForDrawing turns it into a
 * log line and a null table.
 */
#include "platform/skeleton/PoseTable.h"

#include <array>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ContentPaths.h"
#include "platform/content/DataFileReader.h"
#include "platform/core/Log.h"

namespace aloft {

namespace {

using Json = nlohmann::json;

// The one list behind both the name lookup and the "known:" text in errors. The size is written
// out, so it must change with the entries: a larger number than there are rows would leave null
// names that KnownPoses() then reads.
constexpr std::array<std::pair<const char*, PoseKind>, 16> kPoseNames = {{
    {"Idle", PoseKind::Idle},
    {"Fly", PoseKind::Fly},
    {"Strike", PoseKind::Strike},
    {"Kick", PoseKind::Kick},
    {"Hurt", PoseKind::Hurt},
    {"KnockBack", PoseKind::KnockBack},
    {"Kneel", PoseKind::Kneel},
    {"Dead", PoseKind::Dead},
    {"Block", PoseKind::Block},
    {"Charge", PoseKind::Charge},
    {"Cast", PoseKind::Cast},
    {"HandSign", PoseKind::HandSign},
    {"Throw", PoseKind::Throw},
    {"Teleport", PoseKind::Teleport},
    {"Transform", PoseKind::Transform},
    {"Victory", PoseKind::Victory},
}};

std::string KnownPoses() {
  std::string list;
  for (const auto& [name, kind] : kPoseNames)
    list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

// Relies on fail() not returning, as the optional is dereferenced straight after the check.
PoseKind ReadKind(DataFileReader& r, const Json& j) {
  if (!j.is_string()) r.fail("expected a pose name, got " + DescribeValue(j));
  const std::string name = j.get<std::string>();
  auto kind = PoseKindNamed(name);
  if (!kind) r.fail("unknown pose '" + name + "' (known: " + KnownPoses() + ")");
  return *kind;
}

// Takes either "Idle" or {"pose": "Strike", "variant": 2}. Anything that is not an object goes to
// ReadKind, so a number there is reported as a wrong pose name. The short form keeps PoseKey's own
// default variant, the long form falls back to 1.
PoseKey ReadKey(DataFileReader& r, const Json& j) {
  PoseKey key;
  if (!j.is_object()) {
    key.kind = ReadKind(r, j);
    return key;
  }
  r.onlyKeys(j, {"pose", "variant"});
  if (!j.contains("pose")) r.fail("'pose' is missing");
  {
    DataFileReader::Scope s(r, "pose");
    key.kind = ReadKind(r, j["pose"]);
  }
  key.variant = r.whole(j, "variant", 1);
  if (key.variant < 1 || key.variant > 5) {
    DataFileReader::Scope s(r, "variant");
    r.fail("a variant is 1 to 5");
  }
  return key;
}

// Every section is optional, and one left out keeps the defaults of PoseTable. State names are
// checked against the controller only when one is given; the parameter names in flyingWhen and
// blockingWhen are not checked here at all.
PoseTable ReadTable(DataFileReader& r, const AnimatorController* controller) {
  const Json& j = r.object(r.root());
  r.onlyKeys(j, {"flyingWhen", "blockingWhen", "states"});
  PoseTable table;
  if (j.contains("flyingWhen")) {
    DataFileReader::Scope s(r, "flyingWhen");
    const Json& list = r.array(j["flyingWhen"]);
    for (std::size_t i = 0; i < list.size(); ++i) {
      DataFileReader::Scope at(r, i);
      if (!list[i].is_string()) r.fail("expected a parameter name, got " + DescribeValue(list[i]));
      table.flyingWhen.push_back(list[i].get<std::string>());
    }
  }
  if (j.contains("blockingWhen")) {
    DataFileReader::Scope s(r, "blockingWhen");
    const Json& b = r.object(j["blockingWhen"]);
    r.onlyKeys(b, {"parameter", "equals"});
    table.blockingParameter = r.text(b, "parameter", "", true);
    table.blockingValue = r.whole(b, "equals", 1);
  }
  if (j.contains("states")) {
    DataFileReader::Scope s(r, "states");
    const Json& states = r.object(j["states"]);
    for (auto it = states.begin(); it != states.end(); ++it) {
      DataFileReader::Scope at(r, it.key());
      // A negative index means the controller has no such state, so a misspelt state fails the
      // load instead of being ignored.
      if (controller && controller->findState(it.key()) < 0)
        r.fail("the animator '" + controller->name + "' has no state '" + it.key() + "'");
      table.states[it.key()] = ReadKey(r, it.value());
    }
  }
  return table;
}

}  // namespace

// A state without an entry gets a default PoseKey, so callers need no separate case for it.
PoseKey PoseTable::keyFor(std::string_view state) const {
  auto it = states.find(state);
  return it == states.end() ? PoseKey{} : it->second;
}

std::optional<PoseKind> PoseKindNamed(std::string_view name) {
  for (const auto& [n, kind] : kPoseNames)
    if (name == n) return kind;
  return std::nullopt;
}

std::shared_ptr<const PoseTable> LoadPoseTable(ContentLibrary& content,
                                               std::string_view controller) {
  // A null table is cached as well, so a controller without a file costs one look at the disk. A
  // load that throws stores nothing and is tried again on the next call.
  static std::map<std::pair<std::string, std::string>, std::shared_ptr<const PoseTable>> cache;
  auto key = std::make_pair(content.root().string(), std::string(controller));
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  std::shared_ptr<const PoseTable> table;
  const std::string file = "poses/" + key.second + ".json";
  std::error_code ec;
  if (!controller.empty() && std::filesystem::is_regular_file(content.root() / file, ec)) {
    DataFileReader reader(content, file);
    std::shared_ptr<const AnimatorController> animator;
    // Without an animator file the table still loads, only with its state names unchecked;
    // ValidatePoseTables treats that case as an error.
    if (std::filesystem::is_regular_file(content.root() / "animators" / (key.second + ".json"), ec))
      animator = LoadAnimatorController(content, controller);
    table = std::make_shared<const PoseTable>(ReadTable(reader, animator.get()));
  }
  cache[key] = table;
  return table;
}

std::shared_ptr<const PoseTable> PoseTableForDrawing(ContentLibrary& content,
                                                     std::string_view controller) {
  try {
    return LoadPoseTable(content, controller);
  } catch (const ContentError& e) {
    // The start-up check reports it; a figure drawn anyway stands idle rather than stopping.
    static std::set<std::pair<std::string, std::string>> told;
    // The load is repeated on each call for a broken table, but insertion succeeds just once per
    // folder and controller, which keeps the warning from repeating every frame.
    if (told.emplace(content.root().string(), std::string(controller)).second)
      Log::warn("skeleton", std::string(e.what()) + "; the figure stands idle");
    return nullptr;
  }
}

// Stops at the first broken table. Tables that pass stay in the cache, so later drawing finds them
// without reading the files.
void ValidatePoseTables(ContentLibrary& content) {
  for (const auto& name : JsonFilesUnder(content.root() / "poses")) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(content.root() / "animators" / (name + ".json"), ec))
      throw ContentError("poses/" + name + ".json", "/",
                         "no animator is named '" + name + "' (animators/" + name + ".json)");
    LoadPoseTable(content, name);
  }
}

}  // namespace aloft
