// SPDX-License-Identifier: MIT
#pragma once

class Character;

// The party's three places as the menus walk them: empty places are skipped, and Left/Right wrap.
namespace party_places {
Character* Member(int place);  // none for an empty place or without a party
bool SeveralMembers();
// The next present place from `place` in steps of +1 or -1, wrapping over 0..2; `place` itself when
// no other place is taken.
int Next(int place, int step);
}  // namespace party_places
