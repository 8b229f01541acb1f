/*
 * Turns events into JSON lines and appends them to a file of limited size. LogEvent only adds text
 * to `pending`; once started, OnFrameBegin has WritePending open the file on first use and write
 * line by line, calling Rotate when the next line would not fit, and OnFrameEnd flushes. `failed`
 * is final: once it is set, the file is not tried again and later lines are discarded.
 */
#include "clients/analytics/JsonLinesAnalytics.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>
#include <utility>

namespace qv::clients {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : path(std::move(file)) {}

// An event "level" with n = 3 gives {"event":"level","params":[{"name":"n","value":3}]}. Line
// breaks inside texts are escaped, so the final one is the only one, which WritePending relies on
// to split lines.
std::string JsonLinesAnalytics::LineOf(const AnalyticsEvent& event) {
    nlohmann::json params = nlohmann::json::array();
    for (const AnalyticsParameter& p : event.parameters) {
        nlohmann::json value;
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            value = *text;
        } else {
            value = std::get<std::int64_t>(p.value);
        }
        params.push_back({{"name", p.name}, {"value", std::move(value)}});
    }
    // Texts from outside (a placement, a name) may hold anything: invalid UTF-8 is replaced,
    // never thrown over.
    return nlohmann::json{{"event", event.name}, {"params", std::move(params)}}.dump(
               -1, ' ', false, nlohmann::json::error_handler_t::replace) +
           "\n";
}

std::vector<AnalyticsEvent> JsonLinesAnalytics::ReadFile(const std::filesystem::path& file) {
    std::vector<AnalyticsEvent> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a broken line, such as one cut short, parses to a discarded value
        // that fails the object test and is skipped.
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object() || !j.contains("event") || !j["event"].is_string() || !j.contains("params") ||
            !j["params"].is_array()) {
            continue;
        }
        AnalyticsEvent event{j["event"].get<std::string>(), {}};
        for (const nlohmann::json& p : j["params"]) {
            // A malformed parameter is left out, but its event is kept; so is one whose value is
            // neither text nor integer.
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value")) continue;
            const nlohmann::json& v = p["value"];
            if (v.is_string()) {
                event.parameters.push_back({p["name"].get<std::string>(), v.get<std::string>()});
            } else if (v.is_number_integer()) {
                event.parameters.push_back({p["name"].get<std::string>(), v.get<std::int64_t>()});
            }
        }
        events.push_back(std::move(event));
    }
    return events;
}

void JsonLinesAnalytics::LogEvent(AnalyticsEvent event) { pending += LineOf(event); }

void JsonLinesAnalytics::CheckDependencies(std::function<void(const std::string& status)> answer) {
    checks.push_back(std::move(answer));
}

void JsonLinesAnalytics::OnFrameBegin() {
    for (auto& answer : std::exchange(checks, {})) {
        if (answer) answer(kAvailable);
    }
    if (started) WritePending();
}

// The lines are on disk by the end of the frame that wrote them, so a crash loses at most the
// events of the frame it happens in.
void JsonLinesAnalytics::OnFrameEnd() {
    if (out) std::fflush(out.get());
}

bool JsonLinesAnalytics::OpenFile() {
    if (out) return true;
    if (failed) return false;
    std::error_code error;
    // Lines from earlier runs count towards the limit, since the file is opened for appending.
    size = std::filesystem::exists(path, error) ? std::filesystem::file_size(path, error) : 0;
    if (error) size = 0;
    out.reset(std::fopen(path.c_str(), "ab"));
    if (!out) {
        failed = true;
        engine::log::Warn("analytics: {} cannot be written; events are dropped", path.string());
        return false;
    }
    return true;
}

void JsonLinesAnalytics::Rotate() {
    // Closing writes out buffered lines, so they move with the old file.
    out.reset();
    std::error_code error;
    std::filesystem::rename(path, std::filesystem::path(path).replace_filename(kOlderFileName), error);
    if (error) engine::log::Warn("analytics: {} could not be moved aside: {}", path.string(), error.message());
    // Either way the file starts anew: a file that cannot be moved is cut rather than let grow.
    out.reset(std::fopen(path.c_str(), "wb"));
    size = 0;
    if (!out) {
        failed = true;
        engine::log::Warn("analytics: {} cannot be written; events are dropped", path.string());
    }
}

void JsonLinesAnalytics::WritePending() {
    if (pending.empty()) return;
    // Emptied before the file is opened, so text does not pile up when it cannot be.
    const std::string lines = std::exchange(pending, {});
    if (!OpenFile()) return;
    std::size_t begin = 0;
    while (begin < lines.size() && out) {
        const std::size_t end = lines.find('\n', begin) + 1;
        const std::size_t length = end - begin;
        // At 1,048,500 bytes a 76-byte line just fits the 1,048,576 limit, and a 77-byte one
        // starts a new file. An empty file takes a line of any length, as rotating would gain
        // nothing.
        if (size > 0 && size + length > kRotateBytes) Rotate();
        if (!out) return;
        if (std::fwrite(lines.data() + begin, 1, length, out.get()) != length) {
            engine::log::Warn("analytics: writing {} failed; events are dropped", path.string());
            out.reset();
            failed = true;
            return;
        }
        size += length;
        begin = end;
    }
}

}  // namespace qv::clients
