// SPDX-License-Identifier: MIT
#pragma once

#include "game/encounters/encounter_portal.h"

class EncounterVoskLich;

// The way into the lich's domain. A lich beaten while its phylactery still stands is waiting on the
// other side again, risen (`dead`).
class EncounterVoskPortalLich : public EncounterPortal {
public:
    EncounterVoskLich* encounterLich = nullptr;

    void OnButton(int buttonNumber) override;

    static void Describe(rt::FieldSet<EncounterVoskPortalLich>& fields);
};
