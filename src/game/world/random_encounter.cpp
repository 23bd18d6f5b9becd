// SPDX-License-Identifier: MIT
#include "game/world/random_encounter.h"

#include "game/rules/rules_ranges.h"

namespace {
// A chance of 1001 out of 1001 makes a fight on every step.
constexpr rt::FieldRange kChance{0, 1001};

// Reports through a copy of the context, so the key is added to the path for this one error and
// the caller's path stays as it was. In a row at "table[2]", a bad level is reported at
// "table[2].level".
void CheckRange(const nlohmann::json& row, const char* key, int value, const rt::FieldRange& range,
                const rt::LoadContext& c) {
    if (range.Holds(value)) return;
    rt::LoadContext at = c;
    at.field = c.field + "." + key;
    at.Error(rt::OutOfRangeText(range, row.at(key)));
}
}  // namespace

namespace rt {

void FieldTraits<RandomEncounter>::Load(const nlohmann::json& j, RandomEncounter& v, LoadContext& c) {
    // Comparing the error count before and after shows whether the fields loaded. If one failed,
    // the range checks are skipped, as they would judge values that may not have been read.
    const size_t before = c.errors->size();
    RecordTraits<RandomEncounter>::Load(j, v, c);
    if (c.errors->size() != before) return;
    // Only numbers written in the row are checked: the error text quotes them from the row, and an
    // absent key keeps its default.
    if (j.contains("chance")) CheckRange(j, "chance", v.chance, kChance, c);
    if (j.contains("level")) CheckRange(j, "level", v.level, rules_range::kLevel, c);
    if (v.groups.empty()) c.Error("a row without groups has no monsters to draw");
}

void FieldTraits<std::vector<RandomEncounter>>::Load(const nlohmann::json& j, std::vector<RandomEncounter>& v,
                                                     LoadContext& c) {
    if (!j.is_array()) return c.Error("expected a list, found " + JsonTypeName(j));
    if (j.empty()) return c.Error("an empty table; a place without fights has a row of chance 0");
    // Sized first: deferred reference lookups keep pointers into the rows.
    v.assign(j.size(), RandomEncounter{});
    // Each row has its own context, and a bad row does not stop the loop, so one load reports the
    // problems of the whole table.
    for (size_t i = 0; i < j.size(); ++i) {
        LoadContext row = c;
        row.field = c.field + "[" + std::to_string(i) + "]";
        FieldTraits<RandomEncounter>::Load(j[i], v[i], row);
    }
}

void FieldTraits<std::vector<RandomEncounter>>::Copy(const std::vector<RandomEncounter>& source,
                                                     std::vector<RandomEncounter>& target, CopyContext& c) {
    // The target's old rows are dropped and the new size is set before copying, so no row moves
    // while the loop fills them.
    target.assign(source.size(), RandomEncounter{});
    for (size_t i = 0; i < source.size(); ++i) FieldTraits<RandomEncounter>::Copy(source[i], target[i], c);
}

}  // namespace rt
