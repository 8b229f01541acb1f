#pragma once
// TuningTable: how the values a designer sets (assets/tuning/<file>, one block per class) reach
// a component. A class's table lists each tuned field once, as {json key, member, range}; ApplyTo
// reads every key of the block onto the component with the component's own value as the fallback,
// so a bad or missing value keeps the class default and is reported by AssetJson's rule.
//
//     const TuningTable<CameraController> kCameraTuning = {
//         TuningTable<CameraController>::Field("timeFollow", &CameraController::timeFollow, {0.0f, 10.0f}),
//         ...
//     };
//     kCameraTuning.ApplyTo(AssetJson::Load(assetsDir, "tuning/camera.json").Object("CameraController"), camera);

#include "content/AssetJson.h"

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace qv {

template <class Owner>
class TuningTable final {
public:
    struct Entry {
        std::string_view key;
        std::function<void(const AssetJson& block, Owner& target)> apply;
    };

    template <class Member>
    static Entry Field(std::string_view key, Member Owner::*member, AssetRange range = {}) {
        return {key, [key, member, range](const AssetJson& block, Owner& target) {
                    target.*member = block.Get<Member>(key, target.*member, range);
                }};
    }

    TuningTable(std::initializer_list<Entry> entries) : entries(entries) {}

    void ApplyTo(const AssetJson& block, Owner& target) const {
        for (const Entry& entry : entries) entry.apply(block, target);
    }

private:
    std::vector<Entry> entries;
};

}  // namespace qv
