// SPDX-License-Identifier: MIT
#include "game/rules/character_template.h"
#include "game/rules/items/item.h"
#include "world_fixture.h"

namespace {

// Three members whose packs hold copies of the same goods: the party finds goods by item name and
// companions by their template's job, never by the very object asked with.
class PartyLookupTest : public WorldTest {
protected:
    // The ships and members exist before the world starts; packs and templates are filled in by
    // each test afterwards. The slots are Ann, Bob, Cat, and that order decides which match a
    // lookup returns.
    void SetUp() override {
        WorldTest::SetUp();
        cog = &MakeShip("Cog", 7, 7);
        raft = &MakeShip("Raft", 8, 8);
        ann = &Member("Ann");
        bob = &Member("Bob");
        cat = &Member("Cat");
        StartWorld({ann, bob, cat});
    }
    template <class T>
    T& Make(rt::SceneObject& object, const std::string& type) {
        // The cast is unchecked, so T must be the class registered under the given type name.
        return static_cast<T&>(object.Attach(registry.Create(type)));
    }
    // An item of that name, in the holder's pack or (without a holder) loose like a catalogue entry.
    Item& MakeItem(const std::string& name, Character* holder = nullptr) {
        // A held item is both a child of its holder and an entry in the inventory. Without a
        // holder it hangs below the scene root and belongs to no pack, so the party must not count
        // it.
        auto& item = Make<Item>((holder ? holder->Object() : scene.Root()).AddChild(name), "Item");
        item.itemName = name;
        if (holder) holder->inventory.push_back(&item);
        return item;
    }
    // Makes a new object on every call, even for a job used before, so equal jobs never mean equal
    // pointers.
    CharacterTemplate& Job(const std::string& job) {
        auto& made = Make<CharacterTemplate>(scene.Root().AddChild(job), "CharacterTemplate");
        made.job = job;
        return made;
    }
    // Keeps the pack's order, so comparing the lists also checks that the remaining items were not
    // rearranged.
    static std::vector<std::string> Pack(const Character* member) {
        std::vector<std::string> names;
        for (const Item* item : member->inventory) names.push_back(item->itemName);
        return names;
    }

    Ship *cog = nullptr, *raft = nullptr;
    Character *ann = nullptr, *bob = nullptr, *cat = nullptr;
};

TEST_F(PartyLookupTest, GoodsAreCountedFoundAndTakenByNameAcrossEveryMember) {
    MakeItem("Apple", ann);
    Item& bobsKey = MakeItem("Key", bob);
    MakeItem("Apple", bob);
    Item& catsGem = MakeItem("Gem", cat);
    MakeItem("Key", cat);
    MakeItem("Key", cat);
    struct Case {
        Item* asked;
        int count;
        Item* first;
    };
    // The first four items asked with are loose ones that no member holds, so comparing pointers
    // would find nothing. Keys count 1 from Bob and 2 from Cat, and the first hit is Bob's because
    // his slot comes before Cat's.
    const Case cases[] = {{&MakeItem("Key"), 3, &bobsKey},
                          {&MakeItem("Gem"), 1, &catsGem},
                          {&MakeItem("Apple"), 2, ann->inventory[0]},
                          {&MakeItem("Lamp"), 0, nullptr},
                          {nullptr, 0, nullptr}};
    for (const Case& c : cases) {
        const std::string name = c.asked ? c.asked->itemName : "nothing";
        EXPECT_EQ(party->CountItem(c.asked), c.count) << name;
        EXPECT_EQ(party->HasItem(c.asked), c.count > 0) << name;
        EXPECT_EQ(party->GetItem(c.asked), c.first) << name;
    }

    // One call removes every key: Bob's one and both of Cat's. The other goods stay where they
    // were.
    party->RemoveItem(cases[0].asked);
    EXPECT_EQ(Pack(ann), std::vector<std::string>{"Apple"});
    EXPECT_EQ(Pack(bob), std::vector<std::string>{"Apple"});
    EXPECT_EQ(Pack(cat), std::vector<std::string>{"Gem"});
    EXPECT_FALSE(party->HasItem(cases[0].asked));
    // Asking for nothing is allowed and removes nothing; both apples are still counted.
    party->RemoveItem(nullptr);
    EXPECT_EQ(party->CountItem(cases[2].asked), 2);
}

TEST_F(PartyLookupTest, CompanionsAreFoundByTheJobOfTheirTemplate) {
    bob->characterTemplate = &Job("Knight");
    cat->characterTemplate = &Job("Knight");
    // Ann has no template at all; another template object with the same job still finds the knights.
    CharacterTemplate& asked = Job("Knight");
    CharacterTemplate& ranger = Job("Ranger");
    EXPECT_TRUE(party->IsInParty(&asked));
    // Bob and Cat both match, and Bob wins by his earlier slot.
    EXPECT_EQ(party->GetCharacter(&asked), bob);
    EXPECT_FALSE(party->IsInParty(&ranger));
    EXPECT_EQ(party->GetCharacter(&ranger), nullptr);
    // The cast gives the null pointer a type, so this asks the question about templates. Ann, who
    // has no template, must not count as a match for it.
    EXPECT_FALSE(party->IsInParty(static_cast<const CharacterTemplate*>(nullptr)));
    party->RemoveFromParty(bob);
    // With Bob gone, the same question moves on to the next knight; once Cat leaves as well, only
    // Ann is left and nothing matches.
    EXPECT_EQ(party->GetCharacter(&asked), cat);
    party->RemoveFromParty(cat);
    EXPECT_FALSE(party->IsInParty(&asked));
}

TEST_F(PartyLookupTest, ShipsAreFoundByTheExactNameOfTheirObject) {
    // Letter case matters and the start of a name is not enough: "cog" and "Co" both miss the ship
    // called "Cog".
    const std::pair<std::string, Ship*> cases[] = {
        {"Raft", raft}, {"Cog", cog}, {"cog", nullptr}, {"Co", nullptr}, {"", nullptr}};
    for (const auto& [name, ship] : cases) EXPECT_EQ(MapManager::GetShip(name), ship) << name;
}

}  // namespace
