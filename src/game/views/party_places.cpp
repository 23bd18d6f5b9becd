// SPDX-License-Identifier: MIT
#include "game/views/party_places.h"

#include "game/world/party.h"

namespace party_places {
// Looks the party up afresh on each call and keeps no state; Next tests its candidates through
// Member, which covers bounds and gaps.
Character* Member(int place) {
    Party* party = Party::instance;
    if (!party || place < 0 || place >= static_cast<int>(party->characters.size())) return nullptr;
    return party->characters[place];
}

bool SeveralMembers() { return Party::instance && Party::instance->IsMoreThanOnePC(); }

int Next(int place, int step) {
    constexpr int kPlaces = 3;
    for (int tried = 1; tried < kPlaces; ++tried) {
        // C++ remainders can be negative: from place 0 with step -1, -1 % 3 is -1, and adding 3
        // gives 2.
        const int candidate = ((place + step * tried) % kPlaces + kPlaces) % kPlaces;
        if (Member(candidate)) return candidate;
    }
    return place;
}
}  // namespace party_places
