/*
 * Shows one hero's preview in a list without needing a picker component, and finds an animator
 * held in a component's field by the field's name.
 */
#include "menu/HeroPreview.h"

#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

int HeroPreviewSlot(int hero) {
  struct Own {
    int hero, slot;
  };
  static constexpr Own kOwn[] = {{5, 2},  {6, 3},  {7, 6},  {12, 10}, {13, 5},
                                 {19, 9}, {21, 4}, {24, 7}, {29, 8},  {30, 1}};
  for (const Own& o : kOwn)
    if (o.hero == hero) return o.slot;
  return 0;
}

void ShowHeroPreview(const std::vector<aloft::Ref<aloft::GameObject>>& list,
                     aloft::Animator* animator, int hero, const std::string& clip) {
  const int own = HeroPreviewSlot(hero);
  const std::size_t shown = static_cast<std::size_t>(own);
  // One pass sets each slot, so exactly one can be shown: hero 7 shows slot 6, while hero 8 has no
  // slot and shows 0.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (aloft::GameObject* o = list[i].get()) o->setActive(i == shown);
  if (own == 0 && animator && !clip.empty() && animator->hasState(clip)) animator->play(clip);
}

aloft::Animator* AnimatorField(aloft::Component& owner, const std::string& field) {
  const aloft::FieldInfo* f = owner.typeInfo().findField(field);
  if (!f || !f->isData() || !f->ops || !f->ops->deref) return nullptr;
  // Null comes back for a field that is missing, cannot be followed or holds something other than
  // an animator, so callers must check.
  const aloft::Node node = f->ops->deref(f->address(owner));
  return dynamic_cast<aloft::Animator*>(node.component);
}
