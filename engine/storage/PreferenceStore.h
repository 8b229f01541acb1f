#pragma once
// The preference store: text and integer values under text keys, kept in one SQLite file.
//
// - One key space: SetInt over a text key replaces it and the other way round. GetInt of a key
//   that holds text gives the caller's default, and GetString of an integer key too; HasKey is
//   true for both kinds.
// - Text is stored byte for byte (any UTF-8, embedded NULs included); "" is a value, distinct
//   from an absent key.
// - Every write is committed at once, in WAL mode with full sync, so a crash or a kill right
//   after a call loses nothing the call wrote. SetStrings and DeleteKeys change several keys in
//   one transaction: all of them land or none does.
// - Keys and values are always bound as SQL parameters.
// - A missing file is created. A damaged file (and its -wal and -shm) is moved aside to
//   "<name>.damaged-<n>" with a log line and a fresh store is made in its place. A file that
//   cannot be opened for writing (a read-only data folder, a full disk, held locked by another
//   program) is read as it is: its values are used, changes are kept in memory for this session
//   and never reach the file, and one warning says so. Only a file that cannot be read at all is
//   logged and replaced by an empty store in memory.
// - A write the file refuses (locked past the busy time-out, disk full) is logged; the session
//   goes on with the new value, and the change is tried again with the next write and by Save().
//
// All values are read into memory when the store opens, so reads never touch the disk. One
// store object per file, used from the main thread.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore final {
public:
    struct Options {
        // How long a write waits for another connection's lock before it is reported.
        int busyTimeoutMs = 2000;
    };

    struct StringEntry {
        std::string_view key;
        std::string_view value;
    };

    // A store that lives in memory only.
    PreferenceStore();
    // Opens or creates the store file; never fails (see above for what happens instead).
    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(std::filesystem::path file, Options options);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    bool HasKey(std::string_view key) const;
    // Every key held, in key order.
    std::vector<std::string> Keys() const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetStrings(std::initializer_list<StringEntry> entries);
    void SetStrings(std::span<const StringEntry> entries);
    void DeleteKey(std::string_view key);
    void DeleteKeys(std::initializer_list<std::string_view> keys);
    void DeleteAll();

    // Writes are committed as they are made; Save() retries changes that the file refused
    // earlier, and is cheap when there are none.
    void Save();

    // False when running in memory (asked for, a fallback, or a file open only for reading).
    bool IsPersistent() const { return db != nullptr; }
    // True when the values were read from a file that cannot be written this session.
    bool IsReadOnly() const { return readOnly; }
    // True while a change made this session has not reached the file.
    bool HasUnsavedChanges() const { return deleteAllPending || !pending.empty(); }
    const std::filesystem::path& File() const { return file; }

private:
    // Tests reach the commit hook through this class, which only the test support defines; no
    // option or setting of the executable can set it.
    friend class PreferenceStoreTestAccess;

    using Value = std::variant<std::string, int>;
    using Change = std::optional<Value>;  // nullopt deletes the key

    struct DbCloser {
        void operator()(sqlite3* handle) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenOutcome { Opened, Damaged, Unavailable };

    void Open();
    OpenOutcome CheckExisting();
    OpenOutcome TryOpen();
    bool PrepareStatements();
    bool LoadAll();
    bool OpenReadOnly();
    bool LoadReadOnly(bool immutable);
    bool MoveDamagedAside();
    void Close();

    void Record(std::string_view key, Change change);
    void Flush();
    bool WritePending();
    bool Exec(const char* sql);

    std::filesystem::path file;
    Options options;
    std::unique_ptr<sqlite3, DbCloser> db;
    Statement upsert;
    Statement remove;
    Statement removeAll;

    std::map<std::string, Value, std::less<>> values;
    // Changes that have not reached the file yet, applied in order: a pending DeleteAll first,
    // then the latest change of each key.
    std::map<std::string, Change, std::less<>> pending;
    bool deleteAllPending = false;
    bool readOnly = false;
    bool failing = false;  // the last write failed (so the next failure is not logged again)
    std::string lastError;
    // Called right after each transaction reached the file (never for a store in memory).
    std::function<void()> afterCommit;
};

}  // namespace engine
