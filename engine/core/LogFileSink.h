#pragma once
// The log's file in the data folder. Each line reaches the file by a write of its own the moment
// it is logged, so whatever ends the process next (a kill, a crash, an abort) finds every line
// before it already on disk. The open files are also known to the fatal-error report, which may
// only write plain text from inside a signal handler (WriteToEveryFile).

#include <spdlog/sinks/base_sink.h>

#include <filesystem>
#include <mutex>
#include <string_view>

namespace engine::log {

class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Opens `path` for appending, creating it when missing; throws spdlog::spdlog_ex when it cannot.
    explicit LogFileSink(const std::filesystem::path& path);
    ~LogFileSink() override;
    LogFileSink(const LogFileSink&) = delete;
    LogFileSink& operator=(const LogFileSink&) = delete;

    // Appends `text` to every open log file with nothing but write(2): safe in a signal handler.
    static void WriteToEveryFile(std::string_view text) noexcept;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override;
    void flush_() override {}

private:
    int descriptor = -1;
};

}  // namespace engine::log
