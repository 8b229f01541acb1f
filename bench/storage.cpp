// Cost of the preference store's operations as the save store uses them: one value written
// (committed and synced at once), one value with its integrity copy written in one
// transaction, and a profile-sized read of 100 keys.
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void StoreWriteOneValue(benchmark::State& state) {
    const qv::test::TempFolder folder;
    engine::PreferenceStore store(folder / "preferences.sqlite");
    int coins = 0;
    for (auto _ : state) {
        store.SetString("SaveCoin", std::to_string(coins++));
    }
}
BENCHMARK(StoreWriteOneValue);

void StoreWritePair(benchmark::State& state) {
    const qv::test::TempFolder folder;
    engine::PreferenceStore store(folder / "preferences.sqlite");
    int coins = 0;
    // A Base64 copy of a short value is 12 to 24 characters.
    const std::string copy = "mZ0k1Qm3sX9aB7cD0eF1gH==";
    for (auto _ : state) {
        const std::string value = std::to_string(coins++);
        store.SetStrings({{"SaveCoin", value}, {"SaveCoinmh", copy}});
    }
}
BENCHMARK(StoreWritePair);

void StoreRead100Keys(benchmark::State& state) {
    const qv::test::TempFolder folder;
    engine::PreferenceStore store(folder / "preferences.sqlite");
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i) {
        keys.push_back("SaveKey" + std::to_string(i));
        store.SetStrings({{keys.back(), std::to_string(i * 37)}, {keys.back() + "mh", "copy"}});
    }
    for (auto _ : state) {
        for (const std::string& key : keys) {
            benchmark::DoNotOptimize(store.GetString(key));
        }
    }
}
BENCHMARK(StoreRead100Keys);

}  // namespace
