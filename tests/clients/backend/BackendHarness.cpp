#include "tests/clients/backend/BackendHarness.h"

#include "clients/backend/EmbeddedBackend.h"

namespace qv::test {
namespace {

class EmbeddedHarness final : public BackendHarness {
public:
    EmbeddedHarness() { Restart(); }

    clients::BackendClient& Client() override { return *backend; }
    clients::BackendStore& Store() override { return backend->Store(); }
    void Pump() override { backend->OnFrameBegin(); }
    void SetReachable(bool reachable) override { backend->SetReachable(reachable); }
    void Restart() override {
        backend.reset();
        backend = std::make_unique<clients::EmbeddedBackend>(OptionsFor(folder / "backend.sqlite", nowMs));
    }

private:
    std::unique_ptr<clients::EmbeddedBackend> backend;
};

}  // namespace

clients::BackendStore::Options BackendHarness::OptionsFor(const std::filesystem::path& file, const std::int64_t& nowMs) {
    return clients::BackendStore::Options{
        .file = file,
        .statistics = {{"QuilRunner", clients::StatisticDefinition::Reset::Month},
                       {"QuilRunnerGlobal", clients::StatisticDefinition::Reset::Never}},
        .utcNowMs = [&nowMs] { return nowMs; },
    };
}

std::unique_ptr<BackendHarness> MakeEmbeddedHarness() { return std::make_unique<EmbeddedHarness>(); }

}  // namespace qv::test
