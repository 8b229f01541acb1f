#pragma once
// The one item-id space of awards, bag, unlocks and tables: 10001 coins, 10002 keys, 10003
// hoverboards, 10004 head starts, 10005 score boosters, 20006-20010 bag (event) items,
// 30001-39999 hero cloths, 50001-59999 head icons and frames, 60001-69999 chest boxes.

namespace qv {

class ItemIds final {
public:
    ItemIds() = delete;

    static constexpr int kCoin = 10001;
    static constexpr int kKey = 10002;
    static constexpr int kSkis = 10003;
    static constexpr int kHeadStart = 10004;
    static constexpr int kScoreBooster = 10005;
    static constexpr int kFirstCurrency = kCoin;
    static constexpr int kLastCurrency = kScoreBooster;

    static constexpr int kFirstBagItem = 20006;
    static constexpr int kLastBagItem = 20010;
    static constexpr int kFirstCloth = 30001;
    static constexpr int kLastCloth = 39999;
    static constexpr int kFirstHeadOrFrame = 50001;
    static constexpr int kLastHeadOrFrame = 59999;
    static constexpr int kFirstChestBox = 60001;
    static constexpr int kLastChestBox = 69999;

    static constexpr bool IsCurrency(int id) { return id >= kFirstCurrency && id <= kLastCurrency; }
    static constexpr bool IsBagItem(int id) { return id >= kFirstBagItem && id <= kLastBagItem; }
    static constexpr bool IsCloth(int id) { return id >= kFirstCloth && id <= kLastCloth; }
    static constexpr bool IsHeadOrFrame(int id) { return id >= kFirstHeadOrFrame && id <= kLastHeadOrFrame; }
    static constexpr bool IsChestBox(int id) { return id >= kFirstChestBox && id <= kLastChestBox; }
};

}  // namespace qv
