// SPDX-License-Identifier: MIT
#pragma once

#include "game/views/view_interfaces.h"

// A quest note of the journal: listed while active, greyed once completed.
class IJournalEntry : public IInfoObject {
public:
    virtual bool active() = 0;
    virtual bool completed() = 0;
    virtual rt::SpriteRef vignette() = 0;
};
