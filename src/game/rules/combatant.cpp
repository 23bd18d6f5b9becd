// SPDX-License-Identifier: MIT
#include "game/rules/combatant.h"

#include <algorithm>

#include "game/managers/text_container.h"
#include "game/rules/effect_indicator.h"
#include "runtime/core/random.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

// Gives the default answers of a combatant and does the shared bookkeeping of hit points and timed
// effects. Effects enter through AddEffect, are read as numbers by GetEffect, lose one duration
// per EndTurn and are cleared by StartCombat. Wound, DoHeal, AddEffect and RemoveEffects change
// only the numbers; UpdateCombatant must follow for the effect strip and the object's active state
// to match them.
std::string Combatant::Label() { return ""; }
bool Combatant::isPlayer() { return false; }
int Combatant::Moves() { return GetEffect(SpellEffect::Quick); }
// The strength of Berserk does not count here: a value of 3 still gives 1.
int Combatant::Attacks() { return GetEffect(SpellEffect::Berserk) > 0 ? 1 : 0; }
rt::SpriteRef Combatant::ProjectileSprite() { return nullptr; }
// Without spell points of its own a combatant never runs short.
int Combatant::SP() { return 999; }
int Combatant::GetPotency() { return 0; }
int Combatant::GetResistance() { return 0; }
// Opposite effects offset each other: Eagleeyed 3 with Blinded 1 gives 2, and Blinded 1 alone
// gives -1.
int Combatant::HitModifier() { return GetEffect(SpellEffect::Eagleeyed) - GetEffect(SpellEffect::Blinded); }
int Combatant::ArmorClass() { return GetEffect(SpellEffect::Protected) - GetEffect(SpellEffect::Sluggish); }
bool Combatant::Ranged() { return false; }
bool Combatant::Area() { return false; }
Spell* Combatant::HitSpell() { return nullptr; }
bool Combatant::CanEquip(Item*) { return false; }
bool Combatant::IsEquipped(WearableType) { return false; }
bool Combatant::IsEquipped(Item*) { return false; }
int Combatant::GetInventorySize() { return 0; }
bool Combatant::CanUse(Item*, bool, bool, bool, bool, bool) { return false; }
void Combatant::SpendSP(int) {}
void Combatant::DoRestore(int, bool) {}
void Combatant::EndCombat() {}
bool Combatant::HasAbility(Ability) { return false; }
int Combatant::GetDamage(AttackType) { return 1; }
bool Combatant::CanEquipWeapon() { return false; }
bool Combatant::CanUseItem(bool, bool, bool, bool, bool) { return false; }
bool Combatant::CanCast(bool, bool, bool, bool, bool) { return false; }
bool Combatant::CanCast(Spell*, bool, bool, bool, bool, bool) { return false; }
std::string Combatant::GetLabel() { return ""; }
std::string Combatant::GetLongLabel() { return GetLabel(); }
std::string Combatant::GetDescription(Combatant*, Item*) { return ""; }

// Returns the hit points really lost, which can differ from the damage passed in.
int Combatant::Wound(int damage) {
    if (isDead()) return 0;
    const int bless = GetEffect(SpellEffect::Bless);
    // Integer division may bring the damage to 0, and the minimum below lifts it again: damage 2
    // with Bless 3 becomes 0, then 1.
    if (bless > 0) damage /= bless;
    // The cap is applied last so that hit points stop at exactly 0, the value isDead tests for.
    // With 4 left, damage 9 deals 4.
    const int dealt = std::min(std::max(damage, 1), hpActual);
    hpActual -= dealt;
    return dealt;
}

void Combatant::EndTurn() {
    // Counting down comes before erasing, so an effect with duration 1 is gone at the end of this
    // turn.
    for (Effect& effect : effects) --effect.duration;
    std::erase_if(effects, [](const Effect& effect) { return effect.duration <= 0; });
    UpdateCombatant();
}

void Combatant::StartCombat() {
    RemoveEffects(false);
    UpdateCombatant();
}

rt::Vec3 Combatant::position() const { return Object().WorldPosition(); }
void Combatant::position(const rt::Vec3& worldPosition) { Object().SetWorldPosition(worldPosition); }

void Combatant::SetupCombatant() {
    // UpdateCombatant calls this every time, so an existing indicator must be kept rather than
    // doubled.
    if (spellEffectObject) return;
    rt::SceneObject& indicator = Object().AddChild("spell effect");
    // Made through the registry when there is one, so that copies of this combatant can copy it too.
    const rt::ComponentRegistry* registry = GetScene().Services().registry;
    auto renderer = registry ? registry->Create("SpriteRenderer") : nullptr;
    if (!renderer) renderer = std::make_unique<rt::SpriteRenderer>();
    // The cast relies on the registry making an rt::SpriteRenderer, or a type derived from it,
    // under that name.
    static_cast<rt::SpriteRenderer&>(indicator.Attach(std::move(renderer))).sortingOrder = 15;
    spellEffectObject = &indicator;
}

void Combatant::UpdateCombatant() {
    SetupCombatant();
    // Hidden first, so a combatant whose last effect has gone shows no old strip.
    spellEffectObject->SetActive(false);
    if (!effects.empty()) {
        auto* renderer = spellEffectObject->GetComponent<rt::SpriteRenderer>();
        renderer->sprite = EffectIndicator::MakeSprite(GetEffects());
        spellEffectObject->SetActive(true);
    }
    // Nothing here switches the object back on, and DoHeal refuses the dead.
    if (hpActual == 0) Object().SetActive(false);
}

// Keeps one entry per effect type. A repeated effect replaces the old one only if it is both
// stronger and longer: against value 2 for 3 turns, value 3 for 3 turns is dropped, while value 3
// for 4 turns takes over.
void Combatant::AddEffect(SpellEffect effect, int value, int duration) {
    if (value <= 0 || duration <= 0) return;
    auto it = std::find_if(effects.begin(), effects.end(), [&](const Effect& e) { return e.type == effect; });
    if (it == effects.end()) {
        effects.push_back({effect, value, duration});
    } else if (duration > it->duration && value > it->value) {
        it->value = value;
        it->duration = duration;
    }
}

void Combatant::RemoveEffects(bool onlyNegatives) {
    if (!onlyNegatives) {
        effects.clear();
        return;
    }
    std::erase_if(effects, [](const Effect& effect) { return effect.isNegative(); });
}

int Combatant::GetEffect(SpellEffect effect) const {
    // With one entry per type, the first match settles the answer.
    for (const Effect& e : effects)
        if (e.type == effect) return e.duration > 0 ? e.value : 0;
    return 0;
}

std::vector<SpellEffect> Combatant::GetEffects() const {
    std::vector<SpellEffect> kinds;
    for (const Effect& e : effects) kinds.push_back(e.type);
    return kinds;
}

int Combatant::RollDamage(int low, int high) const {
    // Strong is applied before Weakened: 2 to 5 with Strong 2 becomes 4 to 10, and Weakened 3 then
    // makes it 1 to 3.
    if (const int strong = GetEffect(SpellEffect::Strong)) {
        low = std::max(low * strong, 1);
        high = std::max(high * strong, 1);
    }
    if (const int weakened = GetEffect(SpellEffect::Weakened)) {
        low = std::max(low / weakened, 1);
        high = std::max(high / weakened, 1);
    }
    // The upper bound of Range is exclusive, so 1 is added to make high itself possible.
    return rt::Random::Range(low, high + 1);
}

std::string Combatant::EffectsLine() const {
    std::string line;
    for (const Effect& e : effects)
        line += (line.empty() ? TextContainer::InfoTextEffects : std::string(", ")) +
                TextContainer::TextSpellEffect(e.type);
    return line;
}

void Combatant::DoHeal(int hp, bool overshoot) {
    if (hp <= 0 || isDead()) return;
    hpActual += hp;
    // This also trims an earlier overshoot: at 12 of 10 hit points, healing 1 ends at 10.
    if (!overshoot) hpActual = std::min(hpActual, hpFull);
}
