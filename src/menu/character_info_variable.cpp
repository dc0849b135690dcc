/*
 * Registers each field of a hero record under a string equal to its member name, so the registrar
 * can pair names with members. A field added to the struct needs its own entry here.
 */
#include "menu/character_info_variable.h"

void character_info_variable::describeRecord(aloft::RecordRegistrar<character_info_variable>& r) {
  using R = character_info_variable;
  r.add("name", &R::name);
  r.add("akt", &R::akt);
  r.add("hp", &R::hp);
  r.add("chakra", &R::chakra);
  r.add("crit", &R::crit);
  r.add("price_Type", &R::price_Type);
  r.add("Price_Amount", &R::Price_Amount);
  r.add("animationClip", &R::animationClip);
  r.add("CharacterDP", &R::CharacterDP);
  r.add("lockImage", &R::lockImage);
  r.add("PriceTypeImage", &R::PriceTypeImage);
  r.add("Lockimage_S_T", &R::Lockimage_S_T);
  r.add("PriceTypeImage_S_T", &R::PriceTypeImage_S_T);
  r.add("TRAIL_iMAGE", &R::TRAIL_iMAGE);
}
