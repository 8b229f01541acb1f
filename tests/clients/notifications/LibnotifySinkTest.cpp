// libnotify's real call, received by a notification service of the test's own: a private
// dbus-daemon (a session bus of this test only) on which the test owns
// org.freedesktop.Notifications and records what it is asked to show.
#include "clients/notifications/LibnotifySink.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qv::clients {
namespace {

// GDBus checks incoming calls against this description, so a method missing here would not reach
// OnCall. The argument order matters: summary and body are the fourth and fifth inputs of Notify,
// which OnCall reads by the indices 3 and 4.
constexpr const char* kIntrospection = R"(<node><interface name="org.freedesktop.Notifications">
  <method name="Notify"><arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
    <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/></method>
  <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  <method name="GetServerInformation"><arg type="s" direction="out"/><arg type="s" direction="out"/>
    <arg type="s" direction="out"/><arg type="s" direction="out"/></method>
  <method name="CloseNotification"><arg type="u" direction="in"/></method>
</interface></node>)";

// A dbus-daemon of its own, ended with the test.
class PrivateBus final {
public:
    // Starts the daemon and waits for the one line in which it prints its address. On failure
    // nothing is thrown: address stays empty, and the test takes that as the sign to skip.
    PrivateBus() {
        int out[2];
        if (pipe(out) != 0) return;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            // --nofork keeps the daemon in the forked process, so pid is the one the destructor
            // has to end. --print-address=1 writes to descriptor 1, which dup2 has just pointed at
            // the pipe.
            execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", static_cast<char*>(nullptr));
            // Reached only when exec fails. _exit leaves without running the exit handlers or
            // flushing the stdio buffers copied from the test process.
            _exit(127);
        }
        // The parent has to drop its own write end. Otherwise, when exec fails, fgets would wait
        // for an end of file that cannot come.
        close(out[1]);
        char line[512] = {};
        FILE* in = fdopen(out[0], "r");
        if (in && std::fgets(line, sizeof line, in)) {
            address = line;
            while (!address.empty() && (address.back() == '\n' || address.back() == '\r')) address.pop_back();
        }
        // Closing the stream also closes out[0], which fdopen took over.
        if (in) std::fclose(in);
    }
    // The check on pid is essential: after a failed pipe or fork it is -1, and kill(-1, ...)
    // signals all processes the user may signal. waitpid then reaps the child so that no zombie
    // stays behind.
    ~PrivateBus() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    std::string address;

private:
    pid_t pid = -1;
};

// Filled by OnCall on the serving thread and read by the test thread, hence the mutex. Each pair
// is summary, then body.
struct Recorded final {
    std::mutex mutex;
    std::vector<std::pair<std::string, std::string>> shown;
};

// Runs on the thread that iterates the context the object was registered in. Each branch answers
// the invocation exactly once, because the caller waits for a reply, and the return call takes
// over the invocation.
void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* parameters,
            GDBusMethodInvocation* invocation, gpointer data) {
    auto* recorded = static_cast<Recorded*>(data);
    const std::string name = method;
    if (name == "Notify") {
        const gchar* summary = nullptr;
        const gchar* body = nullptr;
        // "&s" lends a pointer into parameters instead of copying. emplace_back below makes the
        // strings that outlive the call.
        g_variant_get_child(parameters, 3, "&s", &summary);
        g_variant_get_child(parameters, 4, "&s", &body);
        {
            const std::lock_guard lock(recorded->mutex);
            recorded->shown.emplace_back(summary, body);
        }
        // The entry is stored before this reply goes out, so a caller that has its answer can
        // count on the record. The reply is the notification's id, which must not be zero.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 7u));
    } else if (name == "GetServerInformation") {
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "test", "qv", "1", "1.2"));
    } else if (name == "GetCapabilities") {
        const gchar* none[] = {"body", nullptr};
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", none));
    } else {
        // A null value stands for an empty reply, which fits CloseNotification, a method with no
        // outputs.
        g_dbus_method_invocation_return_value(invocation, nullptr);
    }
}

TEST(LibnotifySink, ARemindersTitleAndTextReachTheNotificationService) {
    PrivateBus bus;
    if (bus.address.empty()) GTEST_SKIP() << "no dbus-daemon on this machine; the recording sink covers the schedule";
    // GDBus reads this variable when it opens the session bus, so it is set before the sink
    // exists. The 1 overwrites the address of the desktop's own bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str(), 1);

    GError* error = nullptr;
    // The service gets a connection of its own, apart from the sink's. The message-bus flag makes
    // GDBus send the initial Hello, which a bus demands before other calls.
    GDBusConnection* service = g_dbus_connection_new_for_address_sync(
        bus.address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    ASSERT_NE(service, nullptr) << (error ? error->message : "");
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    Recorded recorded;
    const GDBusInterfaceVTable vtable = {OnCall, nullptr, nullptr, {}};
    GMainContext* context = g_main_context_new();
    // GDBus delivers calls in the context that is thread-default at registration. Without this
    // push, OnCall would be queued on the default context, which no thread here runs.
    g_main_context_push_thread_default(context);
    ASSERT_GT(g_dbus_connection_register_object(service, "/org/freedesktop/Notifications", node->interfaces[0], &vtable,
                                                &recorded, nullptr, nullptr),
              0u);
    // The name is requested after the object is registered, so a call sent to the name finds the
    // object in place.
    GVariant* owned = g_dbus_connection_call_sync(service, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "RequestName",
                                                  g_variant_new("(su)", "org.freedesktop.Notifications", 4u), nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
    ASSERT_NE(owned, nullptr);
    g_variant_unref(owned);
    g_main_context_pop_thread_default(context);
    GMainLoop* loop = g_main_loop_new(context, FALSE);
    // A thread of its own runs the loop, so OnCall can answer while the test thread is inside
    // Show.
    std::thread serving([loop] { g_main_loop_run(loop); });

    {
        // The inner block ends the sink while the loop still runs, so calls it might make on its
        // way out can be answered.
        LibnotifySink sink("Quil Vantor test");
        EXPECT_TRUE(sink.Show("⌛ Free spin 😁", "Your free spin is ready! 🎁🙏🎉"));
    }
    g_main_loop_quit(loop);
    // After the join no OnCall can touch recorded, which lives on this stack frame, and the loop
    // can be released.
    serving.join();
    {
        const std::lock_guard lock(recorded.mutex);
        // Exactly one entry means that one Show makes one Notify. The emoji in both strings check
        // that multi-byte text arrives unchanged.
        ASSERT_EQ(recorded.shown.size(), 1u);
        EXPECT_EQ(recorded.shown[0].first, "⌛ Free spin 😁");
        EXPECT_EQ(recorded.shown[0].second, "Your free spin is ready! 🎁🙏🎉");
    }
    g_main_loop_unref(loop);
    g_dbus_node_info_unref(node);
    g_object_unref(service);
    g_main_context_unref(context);
}

}  // namespace
}  // namespace qv::clients
