/*
 * Checks the containers that the save is made of: what they store, in which order, and when they
 * tell their listeners. Each listener notes what it is handed, mostly the size, so a single list
 * shows both how many events came and what state they saw. Calls that fail or change nothing must
 * leave no entry in it.
 */
#include "engine/content/Json.h"
#include "game/core/save/SaveLoadData.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

using StoredContainers = EngineTest;

TEST_F(StoredContainers, ValueAnnouncesOnlyRealChangesOnceStored) {
    StoredValue<int> level(1);
    std::vector<int> heard;
    // The listener compares what it is told with what is stored and would note -1 if the event
    // came before the value was in place.
    level.OnValueChanged.Subscribe(owner, [&](int value) { heard.push_back(value == level.Value() ? value : -1); });

    for (const int value : {1, 2, 2, 3}) level.SetValue(value);
    EXPECT_THAT(heard, ElementsAre(2, 3));
}

TEST_F(StoredContainers, ListAnnouncesAdditionsAndRemovalsOnly) {
    StoredList<int> list;
    std::vector<std::size_t> sizes;
    list.OnCollectionChanged.Subscribe(owner, [&](const auto& items) { sizes.push_back(items.size()); });

    list.Add(7);
    list.AddRange({8, 7, 9});
    EXPECT_EQ(list.IndexOf(7, 1), 2);
    EXPECT_TRUE(list.Remove(7));
    EXPECT_FALSE(list.Remove(1));
    list.Item(0) = 5;
    EXPECT_THAT(std::vector(list.begin(), list.end()), ElementsAre(5, 7, 9));
    EXPECT_THROW(list.Item(3), std::out_of_range);
    list.Clear();
    // The three items of AddRange() make one event, from 1 to 4. The failed removal, the
    // assignment through Item() and Clear() make none.
    EXPECT_THAT(sizes, ElementsAre(1, 4, 3));
}

TEST_F(StoredContainers, RecordsKeepTheirAddressesAndCompareByIdentity) {
    StoredList<TileOpenerSaveData> openers;
    TileOpenerSaveData& first = openers.Add({});
    TileOpenerSaveData& second = openers.Add({});
    // A hundred more records make the list grow, which would move them if they lay in it by value.
    // The references taken above are used afterwards and must still hold.
    for (int i = 0; i < 100; ++i) openers.Add({});

    EXPECT_EQ(openers.IndexOf(second), 1);
    // A new record with the same content is not found, because records are compared by address.
    EXPECT_FALSE(openers.Contains(TileOpenerSaveData()));
    openers.Remove(first);
    EXPECT_EQ(&openers.Item(0), &second);
}

TEST_F(StoredContainers, DictionaryKeepsInsertionOrderAndAnnouncesEachChangeOnce) {
    StoredDictionary<int, float> sums;
    std::vector<std::size_t> sizes;
    sums.OnCollectionChanged.Subscribe(owner, [&](const auto& copy) { sizes.push_back(copy.size()); });

    sums.SetValue(3, 1);
    sums.Add(1, 0.5f);
    sums.SetValue(3, 2);
    EXPECT_THROW(sums.Add(1, 9), std::invalid_argument);
    EXPECT_THROW(sums.GetValue(4), std::out_of_range);
    EXPECT_EQ(ToJson(sums), R"({"items":[{"Key":3,"Value":2},{"Key":1,"Value":0.5}]})");

    EXPECT_FALSE(sums.Remove(4));
    EXPECT_TRUE(sums.Remove(3));
    sums.Clear();
    // Setting key 3 again is announced with the size still at 2. The rejected Add() and the failed
    // Remove() are silent, while Clear() is announced, unlike that of the list.
    EXPECT_THAT(sizes, ElementsAre(1, 2, 2, 1, 0));
}

TEST_F(StoredContainers, SetResourceKeepsOneEntryForEachKindWithoutAnnouncing) {
    ResourcesData data;
    // An event of any kind fails the test at once.
    data.Resources.OnCollectionChanged.Subscribe(owner, [] { ADD_FAILURE(); });

    data.SetResource(GameResourceType::Crystal, 2);
    data.SetResource(GameResourceType::Book, 1);
    // The second amount for Crystal overwrites the first where it stands, so it stays ahead of
    // Book.
    data.SetResource(GameResourceType::Crystal, 5);
    EXPECT_EQ(ToJson(data.Resources), R"({"items":[{"ResourceType":4,"Amount":5},{"ResourceType":0,"Amount":1}]})");
}

} // namespace
} // namespace game
