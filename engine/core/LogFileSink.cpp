#include "engine/core/LogFileSink.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace engine::log {
namespace {

// The descriptors of the open log files, for the fatal-error report; -1 marks a free slot. A
// process opens one log file, a test a few: more are written but not reported into. Made at
// compile time, so that a signal handler never meets it half made.
constinit std::atomic<int> openFiles[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

void Remember(int descriptor) {
    for (auto& slot : openFiles) {
        int free = -1;
        if (slot.compare_exchange_strong(free, descriptor)) return;
    }
}

void Forget(int descriptor) {
    for (auto& slot : openFiles) {
        int held = descriptor;
        if (slot.compare_exchange_strong(held, -1)) return;
    }
}

// Writes all of `bytes`, going on after an interruption or a short write; false on a failure.
bool WriteAll(int descriptor, const char* bytes, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

LogFileSink::LogFileSink(const std::filesystem::path& path)
    : descriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    if (descriptor < 0) {
        throw spdlog::spdlog_ex(std::error_code(errno, std::generic_category()).message());
    }
    Remember(descriptor);
}

LogFileSink::~LogFileSink() {
    Forget(descriptor);
    ::close(descriptor);
}

void LogFileSink::WriteToEveryFile(std::string_view text) noexcept {
    for (auto& slot : openFiles) {
        const int descriptor = slot.load();
        if (descriptor >= 0) WriteAll(descriptor, text.data(), text.size());
    }
}

void LogFileSink::sink_it_(const spdlog::details::log_msg& msg) {
    spdlog::memory_buf_t line;
    formatter_->format(msg, line);
    // A full disk loses the line, not the game: the log is no part of what the game saves.
    WriteAll(descriptor, line.data(), line.size());
}

}  // namespace engine::log
