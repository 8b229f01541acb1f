#pragma once
// The desktop's analytics client: each event becomes one JSON line of a file in the data folder
// (`<data-dir>/analytics.jsonl`), {"event": name, "params": [{"name": n, "value": v}, ...]} with
// the parameters in their order, a text value as a JSON string and an integer as a number.
// Lines are written at the start of the frame after the event (never inside the call) once the
// client is started. A file that would grow past 1 MiB is first moved to "analytics.1.jsonl"
// (replacing the one before), so the folder holds at most about 2 MiB of events. A file that
// cannot be written is logged once; its events are dropped, and the game goes on.
//
//     auto& analytics = world.AddService<qv::clients::JsonLinesAnalytics>(dataDir / "analytics.jsonl");

#include "clients/analytics/AnalyticsClient.h"

#include "engine/core/WorldService.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace qv::clients {

class JsonLinesAnalytics final : public AnalyticsClient, public engine::WorldService {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kOlderFileName = "analytics.1.jsonl";

    explicit JsonLinesAnalytics(std::filesystem::path file);

    void LogEvent(AnalyticsEvent event) override;
    void CheckDependencies(std::function<void(const std::string& status)> answer) override;
    void Start() override { started = true; }

    void OnFrameBegin() override;
    void OnFrameEnd() override;

    static std::string LineOf(const AnalyticsEvent& event);
    // The events of a file written by this client, oldest first; lines that are not events are
    // skipped.
    static std::vector<AnalyticsEvent> ReadFile(const std::filesystem::path& file);

private:
    struct FileCloser final {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    void WritePending();
    bool OpenFile();
    void Rotate();

    std::filesystem::path path;
    std::unique_ptr<std::FILE, FileCloser> out;
    std::uintmax_t size = 0;
    bool started = false;
    bool failed = false;
    std::vector<std::function<void(const std::string&)>> checks;
    std::string pending;  // lines not yet written
};

}  // namespace qv::clients
