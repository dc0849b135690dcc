#pragma once
// The in-fight warning shown when an action costs more chakra than the player has: the match
// manager's warning line reads "Not Enough MANA " for 0.6 s of game time. Each warning hides
// the line 0.6 s after its own start, even when a later one showed it again meanwhile.

namespace aloft {
class Component;
}

// `host` runs the hiding routine, so the warning ends early only if the host is destroyed.
void ShowNotEnoughManaWarning(aloft::Component& host);
