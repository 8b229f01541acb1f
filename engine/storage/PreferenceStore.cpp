/*
 * Keeps preferences in a map that answers all reads, and writes changes through to an SQLite
 * table. Opening checks an existing file, loads the whole table, and falls back in steps: a
 * damaged file is moved aside, an unwritable one is read once, and failing that the map alone
 * serves the session. Setters and deletions go into the map and a list of pending changes, which
 * Flush writes in one transaction. A failed write keeps the list, so the next one tries it again.
 * A null db means memory only, and WritePending then succeeds without writing.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cctype>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps each value in the kind it was bound as.
// LoadAll depends on that to tell strings (blobs) from integers.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM preferences";
constexpr const char* kSelectAll = "SELECT key, value FROM preferences";

// The file's own side files: they belong to it and move with it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

bool IsDamageCode(int code) {
    // Extended codes keep the primary code in their low byte: 779 is 0x30B, and 0x0B is
    // SQLITE_CORRUPT. Plain codes pass through unchanged.
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call; the
    // explicit length means it need not end in a zero byte either.
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const int size = sqlite3_column_bytes(statement, column);
    const void* data = sqlite3_column_type(statement, column) == SQLITE_TEXT
        ? static_cast<const void*>(sqlite3_column_text(statement, column))
        : sqlite3_column_blob(statement, column);
    // SQLite gives a null pointer for a zero-length blob, which is how WritePending stores an
    // empty string, so this is an ordinary value and not an error.
    if (data == nullptr || size <= 0) {
        return {};
    }
    return {static_cast<const char*>(data), static_cast<std::size_t>(size)};
}

// A file: URI of `path`, every byte outside the unreserved set and '/' percent-encoded.
std::string FileUri(const std::filesystem::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path.string()) {
        const auto byte = static_cast<unsigned char>(c);
        // A '?' left as it is would end the path and start the URI's parameters, and a '%' would
        // be read as an escape. A space (0x20) becomes "%20".
        if (std::isalnum(byte) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0F];
        }
    }
    return uri;
}

}  // namespace

// sqlite3_close_v2 puts off the closing while a statement is still alive, where sqlite3_close
// would refuse it.
void PreferenceStore::DbCloser::operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
void PreferenceStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

// Opens nothing, so db stays null and the store lives in memory.
PreferenceStore::PreferenceStore() = default;

PreferenceStore::PreferenceStore(std::filesystem::path file) : PreferenceStore(std::move(file), Options{}) {}

PreferenceStore::PreferenceStore(std::filesystem::path path, Options opts) : file(std::move(path)), options(opts) {
    Open();
}

PreferenceStore::~PreferenceStore() {
    // The last try for changes that earlier writes could not store. It can still run afterCommit,
    // so whatever that callback uses must be alive at this point.
    if (db && HasUnsavedChanges() && !WritePending()) {
        log::Error("preference store {}: {} changes made this session could not be stored: {}", file.string(),
                   pending.size() + (deleteAllPending ? 1 : 0), lastError);
    }
    Close();
}

void PreferenceStore::Close() {
    // Statements belong to the connection and are finalised before it, so that the file is really
    // released here and can be renamed or opened anew.
    upsert.reset();
    remove.reset();
    removeAll.reset();
    db.reset();
}

void PreferenceStore::Open() {
    std::error_code error;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), error);
    }
    if (error) {
        log::Error("preference store {}: its folder cannot be made ({}); keeping preferences in memory",
                   file.string(), error.message());
        return;
    }
    // Taken before TryOpen, which creates a missing file; it later decides between the "created"
    // message and the read-only fallback.
    const bool existed = std::filesystem::exists(file, error);
    // An existing file is first checked through a read-only connection: a connection that can
    // write would checkpoint or remove the -wal of a damaged file on closing, and so change what
    // is moved aside.
    OpenOutcome outcome = existed ? CheckExisting() : OpenOutcome::Opened;
    // A check that ended Unavailable is not final, because the writing connection may still
    // succeed. Only damage keeps that connection away from the file.
    if (outcome != OpenOutcome::Damaged) {
        outcome = TryOpen();
    }
    if (outcome == OpenOutcome::Damaged) {
        const std::string reason = lastError;
        // The connection has to be gone before the file is renamed, and LoadAll may have filled
        // part of the map before it met the damage.
        Close();
        values.clear();
        if (!MoveDamagedAside()) {
            return;
        }
        log::Warn("preference store {} was damaged ({}); it was moved aside and an empty store made", file.string(),
                  reason);
        // Tried once more only: if the new file fails too, the branch below leaves the store in
        // memory.
        outcome = TryOpen();
    }
    if (outcome != OpenOutcome::Opened) {
        Close();
        values.clear();
        if (existed && outcome == OpenOutcome::Unavailable && OpenReadOnly()) {
            return;
        }
        log::Error("preference store {} cannot be opened ({}); keeping preferences in memory for this session",
                   file.string(), lastError);
        return;
    }
    if (!existed) {
        log::Info("preference store {} created", file.string());
    }
}

PreferenceStore::OpenOutcome PreferenceStore::CheckExisting() {
    sqlite3* raw = nullptr;
    const int openCode = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    // sqlite3_open_v2 usually hands back a handle even when it fails, so it is owned before the
    // code is looked at.
    const std::unique_ptr<sqlite3, DbCloser> reader(raw);
    const auto failed = [&](int code) {
        lastError = reader ? sqlite3_errmsg(reader.get()) : sqlite3_errstr(code);
        return IsDamageCode(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    };
    if (openCode != SQLITE_OK) {
        return failed(openCode);
    }
    sqlite3_busy_timeout(reader.get(), options.busyTimeoutMs);
    sqlite3_stmt* checkRaw = nullptr;
    int code = sqlite3_prepare_v2(reader.get(), "PRAGMA quick_check", -1, &checkRaw, nullptr);
    // Declared after reader, so it is finalised before the connection closes.
    const Statement check(checkRaw);
    if (code == SQLITE_OK) {
        code = sqlite3_step(check.get());
    }
    if (code == SQLITE_ROW) {
        const std::string verdict = ColumnBytes(check.get(), 0);
        // quick_check gives the single row "ok" for a sound file and otherwise rows that describe
        // problems, so the first row decides.
        if (verdict != "ok") {
            lastError = "integrity check: " + verdict;
            return OpenOutcome::Damaged;
        }
        return OpenOutcome::Opened;
    }
    return code == SQLITE_DONE ? OpenOutcome::Opened : failed(code);
}

// A failure can leave db, some statements and part of the map set; Open clears them before it goes
// on.
PreferenceStore::OpenOutcome PreferenceStore::TryOpen() {
    // Classifies a failed step by its result code and keeps the reason for the log line.
    const auto failed = [&](int code) {
        lastError = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
        return IsDamageCode(code) ? OpenOutcome::Damaged : OpenOutcome::Unavailable;
    };
    sqlite3* raw = nullptr;
    const int openCode = sqlite3_open_v2(file.c_str(), &raw,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db.reset(raw);
    if (openCode != SQLITE_OK) {
        return failed(openCode);
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), options.busyTimeoutMs);

    // The first statements read the header: a file that is not a database fails here.
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        // In WAL mode, synchronous=FULL syncs the log at each commit, so a committed change
        // outlasts a power cut.
        const int code = sqlite3_exec(db.get(), pragma, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            return failed(code);
        }
    }
    // An existing table is left as it is, whatever its columns; preparing the statements below is
    // what tests its shape.
    int code = sqlite3_exec(db.get(), kCreateTable, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        return failed(code);
    }
    if (!PrepareStatements()) {
        // A table of this name but another shape is not a preference store either.
        const int error = sqlite3_errcode(db.get());
        // Called even where its verdict is overruled, because it also sets lastError. A missing
        // column gives plain SQLITE_ERROR, which IsDamageCode does not count as damage.
        const OpenOutcome outcome = failed(error);
        return (error & 0xFF) == SQLITE_ERROR ? OpenOutcome::Damaged : outcome;
    }
    if (!LoadAll()) {
        return failed(sqlite3_errcode(db.get()));
    }
    return OpenOutcome::Opened;
}

bool PreferenceStore::PrepareStatements() {
    const auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* raw = nullptr;
        const int code = sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        return code == SQLITE_OK;
    };
    // Stops at the first failure, so that sqlite3_errcode in TryOpen still speaks of that
    // statement.
    return prepare(kUpsert, upsert) && prepare(kDelete, remove) && prepare(kDeleteAll, removeAll);
}

bool PreferenceStore::LoadAll() {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db.get(), kSelectAll, -1, &raw, nullptr) != SQLITE_OK) {
        return false;
    }
    const Statement select(raw);
    values.clear();
    int code = SQLITE_ROW;
    std::size_t skipped = 0;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnBytes(select.get(), 0);
        switch (sqlite3_column_type(select.get(), 1)) {
            case SQLITE_BLOB:
            case SQLITE_TEXT:
                values.insert_or_assign(std::move(key), ColumnBytes(select.get(), 1));
                break;
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(select.get(), 1);
                // SQLite integers have 64 bits: 2147483648 is skipped and not wrapped to a
                // negative number. A skipped row stays in the table until its key is written or
                // deleted.
                if (number < INT32_MIN || number > INT32_MAX) {
                    ++skipped;
                } else {
                    values.insert_or_assign(std::move(key), static_cast<int>(number));
                }
                break;
            }
            default:
                ++skipped;
        }
    }
    if (skipped > 0) {
        log::Warn("preference store {}: {} entries of an unknown kind were ignored", file.string(), skipped);
    }
    // The loop ends on any code but SQLITE_ROW. Anything other than SQLITE_DONE means the map
    // holds only part of the table, and the callers discard it.
    return code == SQLITE_DONE;
}

bool PreferenceStore::OpenReadOnly() {
    // Both read attempts overwrite lastError, while the messages here and in Open should give the
    // reason writing failed.
    const std::string writeError = lastError;
    // A read-only connection of a WAL file still needs its -shm; where that cannot be made (a
    // read-only folder, a full disk) the file is read as immutable, which skips it.
    if (!LoadReadOnly(false) && !LoadReadOnly(true)) {
        values.clear();
        lastError = writeError;
        return false;
    }
    readOnly = true;
    log::Warn("preference store {} cannot be opened for writing ({}); the stored values are used, and progress "
              "will not be saved this session", file.string(), writeError);
    return true;
}

bool PreferenceStore::LoadReadOnly(bool immutable) {
    std::error_code error;
    std::filesystem::path wal = file;
    wal += "-wal";
    // For a missing -wal, file_size returns the largest possible number and sets error, so the
    // size test alone would warn about changes that do not exist.
    if (immutable && std::filesystem::file_size(wal, error) > 0 && !error) {
        log::Warn("preference store {}: the changes in {} cannot be read without writing; the file is read "
                  "without them", file.string(), wal.string());
    }
    const std::string uri = FileUri(file) + (immutable ? "?mode=ro&immutable=1" : "?mode=ro");
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                     nullptr);
    db.reset(raw);
    bool loaded = code == SQLITE_OK;
    if (loaded) {
        sqlite3_busy_timeout(db.get(), options.busyTimeoutMs);
        loaded = LoadAll();
    }
    // The message belongs to the connection, so it is copied before Close destroys it.
    lastError = db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(code);
    // The values are in memory now; the connection is not kept, so no write can reach the file.
    Close();
    return loaded;
}

bool PreferenceStore::MoveDamagedAside() {
    std::error_code error;
    std::filesystem::path target;
    for (int n = 1;; ++n) {
        target = file;
        target += ".damaged-" + std::to_string(n);
        // Takes the first free number, since a rename may replace an existing file: with
        // .damaged-1 and .damaged-2 present, this one becomes .damaged-3.
        if (!std::filesystem::exists(target, error)) {
            break;
        }
    }
    std::filesystem::rename(file, target, error);
    if (error) {
        log::Error("preference store {} is damaged and cannot be moved aside ({}); it is left untouched and "
                   "preferences are kept in memory for this session", file.string(), error.message());
        return false;
    }
    for (const char* suffix : kSideSuffixes) {
        std::filesystem::path side = file;
        // The suffix goes after the new name, as in "x.damaged-1-wal", where SQLite looks for it.
        // A -wal left behind would lie beside the new, empty store.
        side += suffix;
        if (std::filesystem::exists(side, error)) {
            std::filesystem::path sideTarget = target;
            sideTarget += suffix;
            std::filesystem::rename(side, sideTarget, error);
            if (error) {
                log::Warn("preference store: {} could not be moved aside: {}", side.string(), error.message());
            }
        }
    }
    log::Warn("preference store: the damaged file is kept as {}", target.string());
    return true;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return std::string(defaultValue);
    }
    // A value of the other kind counts as absent and is not converted: after SetInt(key, 5) the
    // default comes back, although HasKey is true.
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : std::string(defaultValue);
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const auto* number = std::get_if<int>(&found->second);
    return number ? *number : defaultValue;
}

bool PreferenceStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

// Returns copies, so a caller may delete keys while walking the list.
std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) {
        keys.push_back(entry.first);
    }
    return keys;
}

void PreferenceStore::Record(std::string_view key, Change change) {
    if (change) {
        // The map takes a copy, because the change itself is moved into pending below.
        values.insert_or_assign(std::string(key), *change);
    } else if (const auto found = values.find(key); found != values.end()) {
        values.erase(found);
    }
    // One entry per key, the latest: setting 1 and then 2 while writes fail leaves only 2 to
    // store. A deletion is listed even when the map lacks the key, since the table may hold a row
    // LoadAll skipped.
    pending.insert_or_assign(std::string(key), std::move(change));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Record(key, Value(std::string(value)));
    Flush();
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Record(key, Value(value));
    Flush();
}

void PreferenceStore::SetStrings(std::initializer_list<StringEntry> entries) {
    SetStrings(std::span<const StringEntry>(entries.begin(), entries.size()));
}

void PreferenceStore::SetStrings(std::span<const StringEntry> entries) {
    for (const StringEntry& entry : entries) {
        Record(entry.key, Value(std::string(entry.value)));
    }
    // One Flush after all the entries puts them in the same transaction, so they are stored
    // together or not at all.
    Flush();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    Record(key, std::nullopt);
    Flush();
}

void PreferenceStore::DeleteKeys(std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        Record(key, std::nullopt);
    }
    Flush();
}

void PreferenceStore::DeleteAll() {
    values.clear();
    // Earlier changes are pointless once the table is emptied. Those made afterwards collect in
    // pending again and are written after the wipe.
    pending.clear();
    deleteAllPending = true;
    Flush();
}

void PreferenceStore::Save() {
    if (HasUnsavedChanges()) {
        Flush();
    }
}

void PreferenceStore::Flush() {
    if (WritePending()) {
        if (failing) {
            log::Info("preference store {}: the changes held back are stored now", file.string());
            failing = false;
        }
        // Cleared only after success. A failed transaction stores nothing, so the whole list is
        // still due.
        pending.clear();
        deleteAllPending = false;
        return;
    }
    // Logged once per run of failures; the flag is lowered by the next write that succeeds.
    if (!failing) {
        log::Error("preference store {}: a change could not be written ({}); it stays in effect for this session "
                   "and is tried again with the next write", file.string(), lastError);
        failing = true;
    }
}

bool PreferenceStore::Exec(const char* sql) {
    return sqlite3_exec(db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PreferenceStore::WritePending() {
    if (!db) {
        return true;  // in memory: the map is the store
    }
    // IMMEDIATE takes the write lock at once, so a file locked by another connection fails here,
    // after the busy timeout, and not halfway through the changes.
    if (!Exec("BEGIN IMMEDIATE")) {
        return false;
    }
    const auto run = [&](sqlite3_stmt* statement) {
        const int code = sqlite3_step(statement);
        // A statement must be reset before it can be bound and run again; the step's code is saved
        // first.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return code == SQLITE_DONE;
    };
    // The wipe runs before the pending changes; the other way round it would delete what they had
    // just stored.
    bool ok = !deleteAllPending || run(removeAll.get());
    for (auto it = pending.begin(); ok && it != pending.end(); ++it) {
        const auto& [key, change] = *it;
        if (!change) {
            BindKey(remove.get(), key);
            ok = run(remove.get());
            continue;
        }
        BindKey(upsert.get(), key);
        if (const auto* text = std::get_if<std::string>(&*change)) {
            if (text->empty()) {
                // A null pointer would bind SQL NULL; an empty blob keeps "" apart from "absent".
                sqlite3_bind_zeroblob(upsert.get(), 2, 0);
            } else {
                sqlite3_bind_blob(upsert.get(), 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
            }
        } else {
            sqlite3_bind_int(upsert.get(), 2, std::get<int>(*change));
        }
        ok = run(upsert.get());
    }
    // COMMIT can fail as well, and then takes the same way out as a failed statement.
    if (ok && Exec("COMMIT")) {
        if (afterCommit) {
            afterCommit();
        }
        return true;
    }
    // Keep the error message of the failure, not of the rollback.
    lastError = sqlite3_errmsg(db.get());
    // Without this the connection could stay inside the transaction, and the next BEGIN would
    // fail. Where SQLite has already rolled back by itself, this fails without effect, so its
    // result is ignored.
    Exec("ROLLBACK");
    return false;
}

}  // namespace engine
