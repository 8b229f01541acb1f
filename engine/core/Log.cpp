/*
 * Sends log lines through one shared spdlog logger to stderr and any sinks added later, and writes
 * a last line when the process dies. A fatal signal bypasses the logger and writes raw bytes,
 * because it may interrupt code that holds a lock or is inside the allocator; an uncaught
 * exception still goes through the logger. WarnOnce and InfoOnce share one set of seen texts, and
 * Capture is one more sink, attached for as long as it lives.
 */
#include "engine/core/Log.h"

#include "engine/core/LogFileSink.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <set>
#include <string_view>

namespace engine::log {

spdlog::logger& Logger() {
    // The one process-wide logger; logging is a sink, not game state.
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto created = std::make_shared<spdlog::logger>("quil-vantor",
            std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        // At this level lines from Debug are dropped before they reach a sink, Capture's included.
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
    // The path is compared as text and remembered before the file is opened, so a failed open is
    // not tried again.
    if (!added.insert(path.string()).second) {
        return;
    }
    try {
        auto sink = std::make_shared<LogFileSink>(path);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        Logger().sinks().push_back(sink);
    } catch (const spdlog::spdlog_ex& ex) {
        Logger().warn("log file {} cannot be opened: {}", path.string(), ex.what());
    }
}

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Entry i belongs to kFatalSignals[i]; ReportFatalErrors fills it and OnFatalSignal restores from
// it.
struct sigaction previousActions[std::size(kFatalSignals)] = {};
std::terminate_handler previousTerminate = nullptr;
// Room for the handler when the fault is a stack overflow (used only where none is set yet).
alignas(16) char signalStack[64 * 1024];

std::string_view SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic fault)";
        case SIGILL: return "SIGILL (illegal instruction)";
        case SIGABRT: return "SIGABRT (abort)";
        default: return "a fatal signal";
    }
}

// Runs inside the signal handler: only write(2) and sigaction(2) from here on.
void OnFatalSignal(int signal) {
    constexpr std::string_view kLead = "[fatal] the process ends on signal ";
    const std::string_view name = SignalName(signal);
    for (const std::string_view part : {kLead, name, std::string_view("\n")}) {
        LogFileSink::WriteToEveryFile(part);
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, part.data(), part.size());
    }
    // The handler set before ours (a sanitizer's, or the default) takes the signal once this one returns.
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        // Must come before the raise, which would otherwise enter this same handler again.
        if (kFatalSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
    }
    // The signal is blocked while its handler runs, so this one stays pending and reaches the
    // restored handler on return.
    std::raise(signal);
}

[[noreturn]] void OnTerminate() {
    std::string what = "std::terminate called with no exception";
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& ex) {
            what = "uncaught exception: " + std::string(ex.what());
        } catch (...) {
            what = "uncaught exception of a type not derived from std::exception";
        }
    }
    // The abort that normally follows raises SIGABRT, so OnFatalSignal adds its own line after
    // this one.
    Logger().critical("{}; the process ends", what);
    if (previousTerminate != nullptr) previousTerminate();
    // Reached when there was no previous handler or it returned; a terminate handler must not
    // return.
    std::abort();
}

void UseSignalStackUnlessSet() {
    stack_t current{};
    // SS_DISABLE means this thread has no alternate stack yet, so one installed earlier is kept.
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        stack_t ours{};
        ours.ss_sp = signalStack;
        ours.ss_size = sizeof signalStack;
        sigaltstack(&ours, nullptr);
    }
}

}  // namespace

void ReportFatalErrors() {
    static std::once_flag once;
    std::call_once(once, [] {
        previousTerminate = std::set_terminate(&OnTerminate);
        UseSignalStackUnlessSet();
        struct sigaction action{};
        action.sa_handler = &OnFatalSignal;
        // Without SA_ONSTACK the handler would need room on the very stack that has overflowed.
        action.sa_flags = SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
            sigaction(kFatalSignals[i], &action, &previousActions[i]);
        }
    });
}

namespace {
// Whether `message` is new to the process (shared by the once-only levels).
bool FirstTime(const std::string& message) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    const std::lock_guard lock(mutex);
    // insert yields true only for a new text. A message that embeds a changing number is therefore
    // new each time, and a text already given to WarnOnce is dropped by InfoOnce.
    return seen.insert(message).second;
}
}  // namespace

void WarnOnce(const std::string& message) {
    if (FirstTime(message)) Logger().warn("{}", message);
}

void InfoOnce(const std::string& message) {
    if (FirstTime(message)) Logger().info("{}", message);
}

// Lines are read from outside the sink, beyond the reach of the base class's own lock, so they
// have a mutex of their own.
struct Capture::Sink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<std::string> lines;
    mutable std::mutex linesMutex;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::lock_guard lock(linesMutex);
        // The payload is the message before any pattern is applied, so captured lines carry no
        // time or level. It is only a view, hence the copy.
        lines.emplace_back(msg.payload.data(), msg.payload.size());
    }
    void flush_() override {}
};

Capture::Capture() : sink(std::make_shared<Sink>()) { Logger().sinks().push_back(sink); }

Capture::~Capture() {
    auto& sinks = Logger().sinks();
    // Removes just this capture's sink, so captures that overlap do not detach each other.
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
