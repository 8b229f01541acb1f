#include "engine/core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <set>

namespace engine::log {

spdlog::logger& Logger() {
    // The one process-wide logger; logging is a sink, not game state.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = std::make_shared<spdlog::logger>("quil-vantor",
            std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        created->set_level(spdlog::level::info);
        created->set_pattern("[%H:%M:%S.%e] [%l] %v");
        return created;
    }();
    return *logger;
}

void AddFileSink(const std::filesystem::path& path) {
    static std::mutex mutex;
    static std::set<std::string> added;
    const std::lock_guard lock(mutex);
    if (!added.insert(path.string()).second) {
        return;
    }
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), false);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        Logger().sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& ex) {
        Logger().warn("log file {} cannot be opened: {}", path.string(), ex.what());
    }
}

void WarnOnce(const std::string& message) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    {
        const std::lock_guard lock(mutex);
        if (!seen.insert(message).second) {
            return;
        }
    }
    Logger().warn("{}", message);
}

struct Capture::Sink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    mutable std::mutex linesMutex;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::lock_guard lock(linesMutex);
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

Capture::Capture() : sink(std::make_shared<Sink>()) { Logger().sinks().push_back(sink); }

Capture::~Capture() {
    auto& sinks = Logger().sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::vector<std::string> Capture::Lines() const {
    const std::lock_guard lock(sink->linesMutex);
    return sink->lines;
}

bool Capture::Contains(const std::string& fragment) const {
    const auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
        [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

}  // namespace engine::log
