/*
 * Copies one goal's state into the named parts of a list row. FillAchievementItem takes the open
 * tier, writes the texts, icon, bar and tier marks, and then gives the button a single binding:
 * claim with the goal's ID, go, or none once the final tier is claimed. Parts are looked up by
 * name and a missing one is skipped, so a template may leave some out.
 */
#include "achievements/AchievementListItem.h"

#include <cmath>
#include <cstdio>

#include "achievements/AchievementTiers.h"
#include "platform/ui/Widgets.h"

namespace {

constexpr aloft::Color kClaimedGreen{0, 1, 0, 1};
constexpr aloft::Color kClaimButton{0.98f, 0.72f, 0.16f, 1};
constexpr aloft::Color kGoButton{0.24f, 0.48f, 0.86f, 1};
constexpr aloft::Color kClaimedButton{0.1f, 0.12f, 0.16f, 1};
constexpr aloft::Color kTierEarned{1, 0.82f, 0.2f, 1};
constexpr aloft::Color kTierOpen{0.22f, 0.25f, 0.3f, 1};
constexpr aloft::Color kCoinTint{1, 0.82f, 0.2f, 1};
constexpr aloft::Color kGemTint{0.4f, 0.85f, 1, 1};
constexpr const char* kTierMarks[] = {"Tier 1", "Tier 2", "Tier 3"};

// Item parts are found by name anywhere under the item, as the template nests them.
aloft::GameObject* Part(aloft::GameObject& item, std::string_view name) {
  // Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
  // names the first one met that way wins. The item's own name is not tested.
  for (const auto& child : item.children()) {
    if (child->name() == name) return child.get();
    if (aloft::GameObject* found = Part(*child, name)) return found;
  }
  return nullptr;
}

template <class T>
T* PartComponent(aloft::GameObject& item, std::string_view name) {
  // Null both when the part is missing and when it has no T, so callers need one test.
  aloft::GameObject* part = Part(item, name);
  return part ? part->getComponent<T>() : nullptr;
}

void SetText(aloft::GameObject& item, std::string_view name, const std::string& text) {
  if (auto* t = PartComponent<aloft::Text>(item, name)) t->text = text;
}

}  // namespace

std::string ShownNumber(float value) {
  // Whole values below 1e15 print in full: 250000000 keeps its digits, where %.7g would give
  // 2.5e+08. The limit also keeps the text well inside the 32 bytes. Fractions such as 2.5,
  // infinities and NaN take the second form.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
    return buf;
  }
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  return buf;
}

void FillAchievementItem(aloft::GameObject& item, const Achievements_And_Quests& goal,
                         aloft::Component& manager, const std::string& claimOperation) {
  const AchievementTier tier = OpenTier(goal);
  const bool allClaimed = tier == AchievementTier::AllClaimed;
  const float target = TierTarget(goal, tier);

  // Progress can run past the final target, so a finished goal shows the target instead: 130 of
  // 100 reads as 100/100.
  SetText(item, "CurruntProgress_txt", ShownNumber(allClaimed ? target : goal.CurruntProgress));
  SetText(item, "Target_txt", "/" + ShownNumber(target));
  SetText(item, "task_Displaytxt", TierTitle(goal, tier));
  SetText(item, "REWARD_COUNT_txt", std::to_string(TierReward(goal, tier)));
  if (auto* icon = PartComponent<aloft::Image>(item, "reward_image")) {
    // A reward type other than these two keeps the template's tint.
    icon->sprite = goal.RewardImage;
    if (goal.RewardType == "C") icon->color = kCoinTint;
    if (goal.RewardType == "G") icon->color = kGemTint;
  }
  if (auto* bar = PartComponent<aloft::Slider>(item, "AchievementProgressBar")) {
    // Set before the value, so that the value is applied to this goal's range and not the
    // template's.
    bar->maxValue = target;
    bar->setValue(goal.CurruntProgress);
  }

  // In the order of kTierMarks. The flags mean claimed, so a tier that is reached but not yet
  // claimed keeps the dim mark.
  const bool flags[] = {goal.Goal_One, goal.Goal_two, goal.Fina_Goal};
  for (int i = 0; i < 3; ++i)
    if (auto* mark = PartComponent<aloft::Image>(item, kTierMarks[i]))
      mark->color = flags[i] ? kTierEarned : kTierOpen;

  aloft::GameObject* buttonObject = Part(item, "Clam task BUTTON");
  auto* button = buttonObject ? buttonObject->getComponent<aloft::Button>() : nullptr;
  auto* label = PartComponent<aloft::Text>(item, "Claim_txt");
  auto* face = buttonObject ? buttonObject->getComponent<aloft::Image>() : nullptr;
  if (!button) return;
  // Bindings copied from the template go first, so that a press runs only the one added below.
  button->onClick.clear();
  aloft::ButtonBinding press;
  press.target = &manager.gameObject();
  press.component = manager.typeInfo().name;
  if (allClaimed) {
    if (label) {
      label->text = "CLAIMED";
      label->color = kClaimedGreen;
    }
    if (face) face->color = kClaimedButton;
    button->interactable = false;
    return;
  }
  button->interactable = true;
  // Reaching the target exactly is enough: with a target of 10, progress 10 claims and 9 goes. The
  // claim branch leaves the label alone, so the template's own text stays.
  if (goal.CurruntProgress >= target) {
    press.operation = claimOperation;
    press.argument = goal.ID;
    if (face) face->color = kClaimButton;
  } else {
    press.operation = "Go";
    if (label) label->text = "go";
    if (face) face->color = kGoButton;
  }
  button->onClick.push_back(std::move(press));
}
