#pragma once
// The story map and the tournament bracket.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

class StoryModeAndTournamentController : public aloft::Component {
 public:
  std::vector<aloft::Ref<aloft::Image>> tournament_image;

  static aloft::Ref<StoryModeAndTournamentController> Instance;

  void TournamentInitialization();
  void RestartingTheTournament();
};
