// SPDX-License-Identifier: MIT
#pragma once

class Character;

// A quest that sends a companion away to raise a child names her, for the epilogue to tell of.
class IPregnantCompanion {
public:
    virtual ~IPregnantCompanion() = default;
    // None while no companion is expecting.
    virtual Character* PregnantCompanion() = 0;
};
