#pragma once
// The debug log: every subsystem reports bad data, damaged saves and unreachable servers here,
// once, with what and where. Backed by spdlog; a file sink is added when the data folder is known,
// and every line is on disk the moment it is logged (LogFileSink).

#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::log {

spdlog::logger& Logger();

// Adds a file sink writing to `path` (the data folder's log). Safe to call more than once.
void AddFileSink(const std::filesystem::path& path);

// From now on an uncaught exception and a fatal signal (a crash, an abort) write a last line
// saying so to the log files and stderr before the process ends as it would have. Handlers set
// before (a sanitizer's) still run after. Called once by the executable; more calls do nothing.
void ReportFatalErrors();

template <class... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) { Logger().debug(fmt, std::forward<Args>(args)...); }
template <class... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) { Logger().info(fmt, std::forward<Args>(args)...); }
template <class... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) { Logger().warn(fmt, std::forward<Args>(args)...); }
template <class... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) { Logger().error(fmt, std::forward<Args>(args)...); }

// Logs `message` as a warning the first time this exact text is seen in the process; later
// repeats are dropped, so a per-frame fault cannot flood the log.
void WarnOnce(const std::string& message);
// The same at info level, for a normal state worth one line (a service that is not configured).
void InfoOnce(const std::string& message);

// Records every line logged while it lives (tests read `Lines()` to check that a fault was reported).
class Capture final {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<std::string> Lines() const;
    bool Contains(const std::string& fragment) const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

}  // namespace engine::log
