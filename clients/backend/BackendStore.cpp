/*
 * Keeps accounts, session tickets, player data, title data and versioned leaderboards in one
 * SQLite database. Open checks a file that was already there, then creates the tables and the
 * configured statistics before it hands the store out. Requests check their arguments first and do
 * their SQL inside Transaction, which commits or rolls back by the status they answer. Statistic
 * requests bring the version up to the clock before they read or write values, so a monthly reset
 * takes effect when the statistic is next used.
 */
#include "clients/backend/BackendStore.h"

#include "clients/backend/BackendLimits.h"
#include "clients/backend/BackendSecrets.h"
#include "clients/backend/SqlStatement.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/json/Utf8.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

namespace qv::clients {
namespace {

namespace limits = backend_limits;
using backend_errors::kInvalidParams;

// Authenticate leaves a ticket's row alone until this long after its recorded use. The recorded
// time can therefore lag by up to a minute, little against a lifetime of 30 days.
constexpr std::int64_t kTicketRefreshMs = 60'000;

// Each statement has IF NOT EXISTS, so an existing store keeps its rows; for the same reason a
// column changed here does not reach tables already on disk. Custom ids and tickets are held as
// hashes. In statistic_values, reached_seq is a rising number that orders equal values, and the
// statistic_board index has the order of the boards: value downwards, then reached_seq upwards.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(
  player_id TEXT PRIMARY KEY, custom_id_hash TEXT NOT NULL UNIQUE, display_name TEXT NOT NULL DEFAULT '',
  avatar_url TEXT NOT NULL DEFAULT '', banned INTEGER NOT NULL DEFAULT 0, created_ms INTEGER NOT NULL,
  player_data_version INTEGER NOT NULL DEFAULT 0, publisher_data_version INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS tickets(
  ticket_hash TEXT PRIMARY KEY, player_id TEXT NOT NULL, last_used_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_data(
  player_id TEXT NOT NULL, kind INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,
  public INTEGER NOT NULL, updated_ms INTEGER NOT NULL, PRIMARY KEY(player_id, kind, key));
CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS statistics(
  name TEXT PRIMARY KEY, version INTEGER NOT NULL, next_reset_ms INTEGER);
CREATE TABLE IF NOT EXISTS statistic_versions(
  name TEXT NOT NULL, version INTEGER NOT NULL, activated_ms INTEGER NOT NULL, deactivated_ms INTEGER,
  PRIMARY KEY(name, version));
CREATE TABLE IF NOT EXISTS statistic_values(
  name TEXT NOT NULL, version INTEGER NOT NULL, player_id TEXT NOT NULL, value INTEGER NOT NULL,
  reached_seq INTEGER NOT NULL, PRIMARY KEY(name, version, player_id));
CREATE INDEX IF NOT EXISTS statistic_board ON statistic_values(name, version, value DESC, reached_seq);
CREATE INDEX IF NOT EXISTS statistic_reached ON statistic_values(reached_seq);
CREATE TABLE IF NOT EXISTS statistic_counts(
  name TEXT NOT NULL, version INTEGER NOT NULL, players INTEGER NOT NULL, PRIMARY KEY(name, version));
CREATE INDEX IF NOT EXISTS accounts_banned ON accounts(player_id, custom_id_hash) WHERE banned<>0;
)";

BackendStatus Ok() { return {}; }
BackendStatus Invalid(std::string message) { return backend_errors::Make(kInvalidParams, std::move(message)); }

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx). A letter stored as C3
// A9 counts once: C3 & C0 is C0, while A9 & C0 is 80. The count means characters only for valid
// UTF-8, which the caller checks first.
std::size_t CodePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// None means the key may be used; otherwise the text goes into an InvalidParams answer. The limit
// is in bytes, so a key of non-ASCII characters reaches it with fewer than 64 characters.
std::optional<std::string> KeyProblem(std::string_view key) {
    if (key.empty()) return "a key is empty";
    if (key.size() > limits::kMaxKeyBytes) return "a key is longer than 64 bytes";
    if (!engine::utf8::IsValid(key)) return "a key is not UTF-8";
    return std::nullopt;
}

// These two codes say that the file's contents are bad. Others, such as a lock held elsewhere, say
// nothing about the contents, so Open must not move the file for them.
bool IsDamage(int code) { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

// Runs one or more statements separated by semicolons. It binds no parameters, so values from
// requests belong in SqlStatement instead. SQLite allocates the message, which is copied and
// released before the throw.
void Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "failed";
        sqlite3_free(message);
        throw SqlError(text);
    }
}

// Every operation is one transaction of its own, or, when the caller already holds one open (the
// server commits the requests that arrive together at once), a savepoint inside it that a
// refused request rolls back alone. True when it is such a savepoint.
bool BeginScope(sqlite3* db) {
    // SQLite switches autocommit off while a transaction is open, so 0 means that the caller has
    // already begun one.
    const bool nested = sqlite3_get_autocommit(db) == 0;
    // BEGIN IMMEDIATE takes the write lock at the start. A scope that reads first and writes later
    // then cannot fail halfway because another connection got the lock in between.
    Exec(db, nested ? "SAVEPOINT operation" : "BEGIN IMMEDIATE");
    return nested;
}

// `nested` must be what BeginScope returned for this scope, or the wrong kind of statement would
// end it.
void EndScope(sqlite3* db, bool nested, bool keep) {
    if (nested) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, so a RELEASE has to follow to
        // take it off the stack.
        Exec(db, keep ? "RELEASE operation" : "ROLLBACK TO operation; RELEASE operation");
    } else {
        Exec(db, keep ? "COMMIT" : "ROLLBACK");
    }
}

// After a failure: undoes whatever the scope did; a scope that the failure already ended is left be.
void AbandonScope(sqlite3* db, bool nested) {
    if (nested) {
        // This runs while another failure is being handled, so results are ignored; Exec could
        // throw and hide the first error.
        sqlite3_exec(db, "ROLLBACK TO operation; RELEASE operation", nullptr, nullptr, nullptr);
    } else if (sqlite3_get_autocommit(db) == 0) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// "ok", or why the file is not a sound store of a schema this code knows.
std::string CheckFile(sqlite3* db, bool& damaged) {
    damaged = false;
    try {
        // quick_check answers a single row "ok" for a sound file and otherwise rows that describe
        // the problems, of which the first is reported.
        SqlStatement check(db, "PRAGMA quick_check");
        const std::string verdict = check.Step() ? check.Text(0) : "ok";
        if (verdict != "ok") {
            damaged = true;
            return "integrity check: " + verdict;
        }
        SqlStatement version(db, "PRAGMA user_version");
        // CreateSchema writes this number, and a file that never had one reads as 0. An equal or
        // lower number passes; a higher one is treated like damage, so Open refuses the file or
        // moves it aside.
        if (version.Step() && version.Int(0) > BackendStore::kSchemaVersion) {
            damaged = true;
            return "schema version " + std::to_string(version.Int(0)) + " is newer than this program's " +
                   std::to_string(BackendStore::kSchemaVersion);
        }
    } catch (const SqlError& error) {
        // An error that is not damage leaves the flag false, and Open then gives up without
        // touching the file.
        damaged = IsDamage(sqlite3_errcode(db));
        return error.what();
    }
    return "ok";
}

// The connection must be closed before this is called. False means that the main file is still
// under its old name.
bool MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path target;
    // Takes the first free number, so earlier damaged files are never overwritten: if ".damaged-1"
    // exists, this one becomes ".damaged-2".
    for (int n = 1;; ++n) {
        target = file;
        target += ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(target, error)) break;
    }
    std::filesystem::rename(file, target, error);
    if (error) return false;
    // SQLite finds the log and shared-memory files by the database's name. Left behind, they would
    // lie beside the new database as if they were its own, and the moved file would lack its log.
    for (const char* suffix : {"-wal", "-shm"}) {
        auto side = file;
        side += suffix;
        auto sideTarget = target;
        sideTarget += suffix;
        if (std::filesystem::exists(side, error)) std::filesystem::rename(side, sideTarget, error);
    }
    engine::log::Warn("backend store: the damaged file is kept as {}", target.string());
    return true;
}

// Gives an open handle that the caller must close, or null with `why` set. An empty path opens an
// in-memory database, which is gone once it is closed.
sqlite3* OpenConnection(const std::filesystem::path& file, std::string& why) {
    sqlite3* raw = nullptr;
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use the same
    // store at once.
    const int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                     nullptr);
    if (code != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed. It is null only when none could be allocated, and closing null does nothing.
        why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        sqlite3_close(raw);
        return nullptr;
    }
    // Another connection's lock is waited for up to five seconds before a statement fails as busy.
    sqlite3_busy_timeout(raw, 5000);
    return raw;
}

// Takes columns by position from GetUserData's query: 1 is the value, 2 the public flag, 3 the
// time. Column 0, the key, becomes the map key there.
UserDataRecord RecordOf(const SqlStatement& row) {
    return UserDataRecord{.value = row.Text(1),
                          .permission = row.Int(2) ? DataPermission::Public : DataPermission::Private,
                          .lastUpdatedMs = row.Int(3)};
}

// A column name cannot be a bound parameter, so it is joined into the SQL text; it comes only from
// these two literals, never from a request.
const char* VersionColumn(UserDataKind kind) {
    return kind == UserDataKind::Player ? "player_data_version" : "publisher_data_version";
}

}  // namespace

struct BackendStore::StatisticState {
    std::uint32_t version = 0;
    std::optional<std::int64_t> nextResetMs;
};

void BackendStore::DbCloser::operator()(sqlite3* handle) const { sqlite3_close(handle); }

// Null means failure, with the reason in `why`. A damaged file that was replaced also leaves its
// reason in `why` although a store is returned, so callers must test the pointer and not the text.
std::unique_ptr<BackendStore> BackendStore::Open(Options options, OnDamage onDamage, std::string& why) {
    const bool inMemory = options.file.empty();
    std::error_code error;
    // Asked before the connection is opened, because opening creates a missing file; a file that
    // was not there needs no check.
    const bool existed = !inMemory && std::filesystem::exists(options.file, error);
    if (!inMemory && options.file.has_parent_path()) std::filesystem::create_directories(options.file.parent_path(), error);
    std::unique_ptr<sqlite3, DbCloser> db(OpenConnection(options.file, why));
    if (!db) return nullptr;  // unreadable is not damaged: nothing is moved
    bool damaged = false;
    if (existed) {
        const std::string verdict = CheckFile(db.get(), damaged);
        if (verdict != "ok") why = verdict;
        if (verdict != "ok" && !damaged) return nullptr;
    }
    if (damaged) {
        // Closed before the move, so that no open connection still holds the file being renamed.
        db.reset();
        if (onDamage == OnDamage::Refuse) return nullptr;
        engine::log::Warn("backend store {} is damaged ({}); it is moved aside and a new one made",
                          options.file.string(), why);
        if (!MoveAside(options.file)) {
            why = "the damaged file cannot be moved aside";
            return nullptr;
        }
        db.reset(OpenConnection(options.file, why));
    }
    if (!db) return nullptr;
    // The store takes over the handle released here and closes it through DbCloser, also when the
    // schema work below fails.
    std::unique_ptr<BackendStore> store(new BackendStore(db.release(), std::move(options)));
    try {
        store->CreateSchema();
        store->AddStatistics();
    } catch (const SqlError& failure) {
        why = failure.what();
        return nullptr;
    }
    return store;
}

BackendStore::BackendStore(sqlite3* handle, Options storeOptions) : db(handle), options(std::move(storeOptions)) {}

BackendStore::~BackendStore() = default;

void BackendStore::CreateSchema() {
    if (!options.file.empty()) {
        // Set before the transaction, since SQLite does not change the journal mode inside one.
        // FULL makes WAL sync its log at each commit, so an answered request outlasts a power cut.
        // An in-memory store has no use for either.
        Exec(db.get(), "PRAGMA journal_mode=WAL");
        Exec(db.get(), "PRAGMA synchronous=FULL");
    }
    // Tables, recounted heads and version number are committed together, so a file never carries
    // the version number without its tables.
    Exec(db.get(), "BEGIN IMMEDIATE");
    try {
        Exec(db.get(), kSchema);
        // Counted afresh at every opening, so the head counts always match the values stored.
        Exec(db.get(), "DELETE FROM statistic_counts; INSERT INTO statistic_counts(name, version, players) "
                       "SELECT name, version, count(*) FROM statistic_values GROUP BY name, version");
        Exec(db.get(), ("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
        Exec(db.get(), "COMMIT");
    } catch (...) {
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Adds the configured statistics that the store does not know yet, at version 0. A known one is
// skipped and keeps its version and reset time, so restarting the program does not start a new
// board.
void BackendStore::AddStatistics() {
    InTransaction([&](sqlite3*) {
        const std::int64_t now = NowMs();
        for (const auto& definition : options.statistics) {
            SqlStatement exists(db.get(), "SELECT 1 FROM statistics WHERE name=?");
            if (exists.Bind(1, definition.name).Step()) continue;
            SqlStatement(db.get(), "INSERT INTO statistics(name, version, next_reset_ms) VALUES(?, 0, ?)")
                .Bind(1, definition.name)
                .Bind(2, BackendStatistics::NextResetAfter(definition.reset, now))
                .Run();
            SqlStatement(db.get(), "INSERT INTO statistic_versions(name, version, activated_ms) VALUES(?, 0, ?)")
                .Bind(1, definition.name)
                .Bind(2, now)
                .Run();
        }
    });
}

// options.utcNowMs replaces the system clock when it is set; every time the store records or
// compares comes through here, apart from the statistics' reset boundaries, which are computed.
std::int64_t BackendStore::NowMs() const {
    return options.utcNowMs ? options.utcNowMs() : engine::WallClock().UtcNowMs();
}

// For work that has no status to answer. It commits when the body returns; after any exception it
// undoes the work and throws on, whereas Transaction turns an SqlError into an answer.
void BackendStore::InTransaction(const std::function<void(sqlite3*)>& body) {
    const bool nested = BeginScope(db.get());
    try {
        body(db.get());
        EndScope(db.get(), nested, true);
    } catch (...) {
        AbandonScope(db.get(), nested);
        throw;
    }
}

namespace {

bool Succeeded(const BackendStatus& status) { return status.Ok(); }
// A login without an error code counts as success too, so only one that carries a code is rolled
// back.
bool Succeeded(const LoginResult& login) { return login.success || login.errorCode == 0; }
template <class T>
bool Succeeded(const BackendStore::Outcome<T>& outcome) { return outcome.status.Ok(); }

void SetFailure(BackendStatus& status, const BackendStatus& failure) { status = failure; }
void SetFailure(LoginResult& login, const BackendStatus& failure) {
    login = FailedLogin(failure);
}
template <class T>
void SetFailure(BackendStore::Outcome<T>& outcome, const BackendStatus& failure) { outcome = {failure}; }

}  // namespace

// Runs `body` in one transaction; an answer that is a failure, or a failing statement, rolls it back.
template <class F>
auto BackendStore::Transaction(F&& body) {
    // Declared outside the try block so that the handler can overwrite it. A body may return any
    // type that has overloads of Succeeded and SetFailure: a BackendStatus, a LoginResult or an
    // Outcome.
    decltype(body()) result{};
    bool nested = false;
    try {
        nested = BeginScope(db.get());
        // The body's local statements are destroyed when it returns, before the scope is ended
        // below.
        result = body();
        // A body may write first and refuse afterwards, as UpdateUserData does, since its rows are
        // undone here. If the commit itself throws, the finished answer is replaced by a failure,
        // so no one is told of work that was not kept.
        EndScope(db.get(), nested, Succeeded(result));
    } catch (const SqlError& error) {
        AbandonScope(db.get(), nested);
        engine::log::Error("backend store: a request failed ({})", error.what());
        // The caller gets this general message; the SQL error goes to the log alone.
        SetFailure(result, backend_errors::Make(backend_errors::kInternalError, "the store failed"));
    }
    return result;
}

// Looks in the configuration, not in the database. The pointer leads into options.statistics and
// holds only as long as that list is unchanged.
const StatisticDefinition* BackendStore::Definition(const std::string& name) const {
    const auto found = std::find_if(options.statistics.begin(), options.statistics.end(),
                                    [&](const StatisticDefinition& d) { return d.name == name; });
    return found == options.statistics.end() ? nullptr : &*found;
}

// The statistic's state after every reset the clock has passed; a clock set back changes nothing.
std::optional<BackendStore::StatisticState> BackendStore::CurrentStatistic(const std::string& name) {
    const StatisticDefinition* definition = Definition(name);
    if (!definition) return std::nullopt;
    SqlStatement row(db.get(), "SELECT version, next_reset_ms FROM statistics WHERE name=?");
    if (!row.Bind(1, name).Step()) return std::nullopt;
    StatisticState state{.version = static_cast<std::uint32_t>(row.Int(0)), .nextResetMs = row.OptionalInt(1)};
    const std::int64_t now = NowMs();
    // Before the reset time, or for a statistic without one, nothing is written.
    if (!state.nextResetMs || now < *state.nextResetMs) return state;
    // Runs once for each boundary missed. With version 0 due to reset on 1 February and the clock
    // at 15 March, version 1 spans 1 February to 1 March, version 2 starts on 1 March and the next
    // reset is 1 April. Stamping the boundary instead of the present time lets the versions meet
    // without gaps, even when nobody used the statistic for months.
    while (state.nextResetMs && now >= *state.nextResetMs) {
        const std::int64_t boundary = *state.nextResetMs;
        SqlStatement(db.get(), "UPDATE statistic_versions SET deactivated_ms=? WHERE name=? AND version=?")
            .Bind(1, boundary).Bind(2, name).Bind(3, static_cast<std::int64_t>(state.version)).Run();
        // Raised only after the update above, which still needs the old number to close that
        // version.
        ++state.version;
        SqlStatement(db.get(), "INSERT INTO statistic_versions(name, version, activated_ms) VALUES(?, ?, ?)")
            .Bind(1, name).Bind(2, static_cast<std::int64_t>(state.version)).Bind(3, boundary).Run();
        state.nextResetMs = BackendStatistics::NextResetAfter(definition->reset, boundary);
    }
    // Written once, after the loop, in the caller's transaction; the version rows and this current
    // version must change together.
    SqlStatement(db.get(), "UPDATE statistics SET version=?, next_reset_ms=? WHERE name=?")
        .Bind(1, static_cast<std::int64_t>(state.version)).Bind(2, state.nextResetMs).Bind(3, name).Run();
    return state;
}

std::optional<std::uint32_t> BackendStore::CurrentVersion(const std::string& name) {
    const auto state = CurrentStatistic(name);
    if (!state) return std::nullopt;
    return state->version;
}

// Finds the account by the hash of the custom id and, if allowed, creates one. Each login adds a
// ticket of its own and leaves the player's earlier ones in place, so several can be valid side by
// side.
LoginResult BackendStore::Login(std::string_view customId, bool createAccount) {
    const auto fail = [](int code, std::string message) {
        return FailedLogin(backend_errors::Make(code, std::move(message)));
    };
    // Checked before Transaction, so a malformed request does not take the write lock.
    if (customId.empty() || customId.size() > limits::kMaxAddressBytes || !engine::utf8::IsValid(customId)) {
        return fail(kInvalidParams, "the custom id is empty, too long or not UTF-8");
    }
    return Transaction([&]() -> LoginResult {
        const std::string hash = BackendSecrets::Sha256Hex(customId);
        LoginResult result;
        SqlStatement row(db.get(), "SELECT player_id, banned FROM accounts WHERE custom_id_hash=?");
        if (row.Bind(1, hash).Step()) {
            if (row.Int(1)) return fail(backend_errors::kAccountBanned, "this account is banned");
            result.playFabId = row.Text(0);
        } else if (!createAccount) {
            return fail(backend_errors::kAccountNotFound, "no account for this custom id");
        } else {
            // 8 bytes give 16 hex digits. player_id is the primary key, so an id already taken
            // makes the INSERT fail, and the login is answered with an internal error instead of
            // sharing an account.
            result.playFabId = BackendSecrets::RandomHex(8);
            result.newlyCreated = true;
            SqlStatement(db.get(), "INSERT INTO accounts(player_id, custom_id_hash, created_ms) VALUES(?, ?, ?)")
                .Bind(1, result.playFabId).Bind(2, hash).Bind(3, NowMs()).Run();
        }
        // The 32 digits go to the client and only their hash is stored, so a ticket cannot be read
        // back out of the database.
        result.sessionTicket = BackendSecrets::RandomHex(16);
        SqlStatement(db.get(), "INSERT INTO tickets(ticket_hash, player_id, last_used_ms) VALUES(?, ?, ?)")
            .Bind(1, BackendSecrets::Sha256Hex(result.sessionTicket)).Bind(2, result.playFabId).Bind(3, NowMs()).Run();
        result.success = true;
        return result;
    });
}

BackendStore::Outcome<std::string> BackendStore::Authenticate(std::string_view ticket) {
    const BackendStatus unknown =
        backend_errors::Make(backend_errors::kNotAuthenticated, "the session ticket is missing, unknown or expired");
    // Tickets issued by Login have 32 characters; a text over 256 is refused before any hashing or
    // SQL.
    if (ticket.empty() || ticket.size() > 256) return {unknown};
    return Transaction([&]() -> Outcome<std::string> {
        const std::string hash = BackendSecrets::Sha256Hex(ticket);
        SqlStatement row(db.get(),
                         "SELECT t.player_id, t.last_used_ms, a.banned FROM tickets t JOIN accounts a USING(player_id) "
                         "WHERE t.ticket_hash=?");
        // The join needs the account as well, so a ticket without one is answered as unknown.
        if (!row.Bind(1, hash).Step()) return {unknown};
        const std::int64_t now = NowMs();
        // The age runs from the last recorded use: exactly 30 days still passes, one millisecond
        // more does not. After the clock is set back the difference is negative, and the ticket
        // passes.
        if (now - row.Int(1) > limits::kTicketLifetimeMs) return {unknown};
        // A ban answers as such, so that the client drops its login instead of trying the ticket again.
        if (row.Int(2)) return {backend_errors::Make(backend_errors::kAccountBanned, "this account is banned")};
        std::string player = row.Text(0);
        // Refreshed at most once a minute: a read then writes nothing, and its commit waits for no disk flush.
        if (now - row.Int(1) >= kTicketRefreshMs) {
            SqlStatement(db.get(), "UPDATE tickets SET last_used_ms=max(last_used_ms, ?) WHERE ticket_hash=?")
                .Bind(1, now).Bind(2, hash).Run();
        }
        return {Ok(), std::move(player)};
    });
}

// For callers that need only the player. The reason is dropped, so a ban, an expired ticket and a
// failed store all come back as none.
std::optional<std::string> BackendStore::PlayerOfTicket(std::string_view ticket) {
    auto outcome = Authenticate(ticket);
    if (!outcome.status.Ok()) return std::nullopt;
    return std::move(outcome.value);
}

// The banned flag is not consulted, so a banned player still has a profile here although no board
// shows them.
BackendStore::Outcome<PlayerProfile> BackendStore::GetProfile(const std::string& playerId) {
    return Transaction([&]() -> Outcome<PlayerProfile> {
        SqlStatement row(db.get(), "SELECT display_name, avatar_url FROM accounts WHERE player_id=?");
        if (!row.Bind(1, playerId).Step()) return {backend_errors::Make(backend_errors::kAccountNotFound, "no such player")};
        return {Ok(), ProfileOf(playerId, row.Text(0), row.Text(1))};
    });
}

BackendStatus BackendStore::UpdateDisplayName(const std::string& playerId, std::string_view name) {
    // The limit counts characters, so 64 two-byte letters, 128 bytes, are accepted. Validity is
    // tested before CodePoints, whose count depends on it.
    if (name.empty() || !engine::utf8::IsValid(name) || CodePoints(name) > limits::kMaxNameCharacters) {
        return Invalid("the display name is empty, longer than 64 characters or not UTF-8");
    }
    return Transaction([&] {
        SqlStatement(db.get(), "UPDATE accounts SET display_name=? WHERE player_id=?").Bind(1, name).Bind(2, playerId).Run();
        return Ok();
    });
}

BackendStatus BackendStore::UpdateAvatarUrl(const std::string& playerId, std::string_view url) {
    // An empty address passes, unlike an empty display name, and so clears the stored one.
    if (url.size() > limits::kMaxAddressBytes || !engine::utf8::IsValid(url)) {
        return Invalid("the avatar address is longer than 1024 bytes or not UTF-8");
    }
    return Transaction([&] {
        SqlStatement(db.get(), "UPDATE accounts SET avatar_url=? WHERE player_id=?").Bind(1, url).Bind(2, playerId).Run();
        return Ok();
    });
}

// Without a key list every key is asked for; a list that is present but empty matches none. The
// data version is answered in either case.
BackendStore::Outcome<UserDataResult> BackendStore::GetUserData(const std::string& asker, UserDataKind kind,
                                                                 const std::string& playerId,
                                                                 const std::optional<std::vector<std::string>>& keys) {
    if (keys) {
        for (const auto& key : *keys) {
            if (auto problem = KeyProblem(key)) return {Invalid(*problem)};
        }
    }
    return Transaction([&]() -> Outcome<UserDataResult> {
        SqlStatement account(db.get(), std::string("SELECT ") + VersionColumn(kind) + " FROM accounts WHERE player_id=?");
        if (!account.Bind(1, playerId).Step()) return {backend_errors::Make(backend_errors::kAccountNotFound, "no such player")};
        UserDataResult result;
        result.dataVersion = static_cast<std::uint32_t>(account.Int(0));
        const bool own = asker == playerId;
        const std::set<std::string> wanted = keys ? std::set<std::string>(keys->begin(), keys->end()) : std::set<std::string>{};
        SqlStatement rows(db.get(), "SELECT key, value, public, updated_ms FROM user_data WHERE player_id=? AND kind=? "
                                    "ORDER BY key");
        // The kind is stored as its enum number, Player 0 and Publisher 1, so reordering
        // UserDataKind would swap the two sets of data in existing stores.
        rows.Bind(1, playerId).Bind(2, static_cast<std::int64_t>(kind));
        while (rows.Step()) {
            const std::string key = rows.Text(0);
            if (keys && !wanted.contains(key)) continue;
            // Someone else's private record is passed over in silence, so the asker sees the same
            // as for a key that does not exist.
            if (!own && rows.Int(2) == 0) continue;
            // Created at the first record that may be shown, which leaves the data absent when
            // every match was private.
            if (!result.data) result.data.emplace();
            result.data->emplace(key, RecordOf(rows));
        }
        return {Ok(), std::move(result)};
    });
}

BackendStore::Outcome<std::uint32_t> BackendStore::UpdateUserData(const std::string& playerId, UserDataKind kind,
                                                                  const std::map<std::string, std::string>& data,
                                                                  const std::vector<std::string>& keysToRemove,
                                                                  DataPermission permission) {
    // The two lists are limited separately, so one update can write 10 keys and remove 10 others.
    if (data.size() > limits::kMaxKeysPerUpdate || keysToRemove.size() > limits::kMaxKeysPerUpdate) {
        return {Invalid("more than 10 keys in one update")};
    }
    for (const auto& [key, value] : data) {
        if (auto problem = KeyProblem(key)) return {Invalid(*problem)};
        if (value.size() > limits::kMaxValueBytes || !engine::utf8::IsValid(value)) {
            return {Invalid("a value is longer than 10000 bytes or not UTF-8")};
        }
    }
    for (const auto& key : keysToRemove) {
        if (auto problem = KeyProblem(key)) return {Invalid(*problem)};
    }
    const bool changesNothing = data.empty() && keysToRemove.empty();
    return Transaction([&]() -> Outcome<std::uint32_t> {
        const std::string column = VersionColumn(kind);
        if (changesNothing) {
            // An empty update is how a client with nothing changed asks for its data version.
            SqlStatement version(db.get(), "SELECT " + column + " FROM accounts WHERE player_id=?");
            if (!version.Bind(1, playerId).Step()) return {backend_errors::Make(backend_errors::kAccountNotFound, "no such player")};
            return {Ok(), static_cast<std::uint32_t>(version.Int(0))};
        }
        const std::int64_t now = NowMs();
        for (const auto& [key, value] : data) {
            SqlStatement(db.get(), "INSERT INTO user_data(player_id, kind, key, value, public, updated_ms) "
                                   "VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(player_id, kind, key) DO UPDATE SET "
                                   "value=excluded.value, public=excluded.public, updated_ms=excluded.updated_ms")
                .Bind(1, playerId).Bind(2, static_cast<std::int64_t>(kind)).Bind(3, key).Bind(4, value)
                .Bind(5, std::int64_t{permission == DataPermission::Public}).Bind(6, now).Run();
        }
        // Removal comes after writing, so a key named in both lists ends up removed.
        for (const auto& key : keysToRemove) {
            SqlStatement(db.get(), "DELETE FROM user_data WHERE player_id=? AND kind=? AND key=?")
                .Bind(1, playerId).Bind(2, static_cast<std::int64_t>(kind)).Bind(3, key).Run();
        }
        // Counted after all changes, and for each kind by itself. A player with 50 keys can thus
        // add one and remove another in the same update; ending with 51 is refused, and the
        // refusal makes Transaction undo the rows written above.
        SqlStatement count(db.get(), "SELECT count(*) FROM user_data WHERE player_id=? AND kind=?");
        count.Bind(1, playerId).Bind(2, static_cast<std::int64_t>(kind)).Step();
        if (static_cast<std::size_t>(count.Int(0)) > limits::kMaxKeysPerPlayer) {
            return {Invalid("more than 50 keys for one player")};
        }
        // The version rises by one per update, however many keys it touched, and also when a
        // removed key was not there.
        SqlStatement(db.get(), "UPDATE accounts SET " + column + "=" + column + "+1 WHERE player_id=?").Bind(1, playerId).Run();
        SqlStatement version(db.get(), "SELECT " + column + " FROM accounts WHERE player_id=?");
        // An unknown player shows only here, since the UPDATE above then matched no account; this
        // failure also rolls back the data rows already inserted for that id.
        if (!version.Bind(1, playerId).Step()) return {backend_errors::Make(backend_errors::kAccountNotFound, "no such player")};
        return {Ok(), static_cast<std::uint32_t>(version.Int(0))};
    });
}

// An empty list asks for everything here, whereas GetUserData takes only an absent list that way.
// Keys that are not stored are left out of the answer without an error.
BackendStore::Outcome<std::map<std::string, std::string>> BackendStore::GetTitleData(const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        if (auto problem = KeyProblem(key)) return {Invalid(*problem)};
    }
    return Transaction([&]() -> Outcome<std::map<std::string, std::string>> {
        std::map<std::string, std::string> values;
        SqlStatement rows(db.get(), "SELECT key, value FROM title_data ORDER BY key");
        while (rows.Step()) {
            std::string key = rows.Text(0);
            if (keys.empty() || std::find(keys.begin(), keys.end(), key) != keys.end()) values.emplace(key, rows.Text(1));
        }
        return {Ok(), std::move(values)};
    });
}

BackendStatus BackendStore::UpdateStatistics(const std::string& playerId, const std::vector<StatisticUpdate>& updates) {
    if (updates.empty()) return Invalid("no statistic to update");
    if (updates.size() > limits::kMaxKeysPerUpdate) return Invalid("more than 10 statistics in one update");
    // All names are checked before the first write. The updates share one transaction, so they are
    // kept together or not at all.
    for (const auto& update : updates) {
        if (!Definition(update.name)) return Invalid("the statistic \"" + update.name + "\" is not defined");
    }
    return Transaction([&] {
        for (const auto& update : updates) {
            // Asked for each update, because this may start a new version; a value sent after a
            // reset then counts for the new board.
            const auto version = CurrentVersion(update.name);
            if (!version) return Invalid("the statistic is not defined");
            const auto v = static_cast<std::int64_t>(*version);
            SqlStatement stored(db.get(), "SELECT value FROM statistic_values WHERE name=? AND version=? AND player_id=?");
            // A player's first value in a version is stored whatever it is, even zero or below;
            // the comparison applies from the second one on.
            if (!stored.Bind(1, update.name).Bind(2, v).Bind(3, playerId).Step()) {
                // The number is one above the highest in the whole table, across statistics and
                // versions, and starts at 1. The scope's write lock keeps two writers from drawing
                // the same one, and the statistic_reached index makes the maximum quick to find.
                SqlStatement(db.get(), "INSERT INTO statistic_values(name, version, player_id, value, reached_seq) "
                                       "VALUES(?, ?, ?, ?, (SELECT coalesce(max(reached_seq), 0) + 1 FROM statistic_values))")
                    .Bind(1, update.name).Bind(2, v).Bind(3, playerId).Bind(4, std::int64_t{update.value}).Run();
                // Must go with every newly inserted value: ShownAbove takes the number of players
                // from this count instead of counting the rows.
                SqlStatement(db.get(), "INSERT INTO statistic_counts(name, version, players) VALUES(?, ?, 1) "
                                       "ON CONFLICT(name, version) DO UPDATE SET players=players+1")
                    .Bind(1, update.name).Bind(2, v).Run();
            } else if (update.value > stored.Int(0)) {
                // Kept only when it beats the stored value, so a tie stays with whoever reached it first.
                SqlStatement(db.get(), "UPDATE statistic_values SET value=?, "
                                       "reached_seq=(SELECT coalesce(max(reached_seq), 0) + 1 FROM statistic_values) "
                                       "WHERE name=? AND version=? AND player_id=?")
                    .Bind(1, std::int64_t{update.value}).Bind(2, update.name).Bind(3, v).Bind(4, playerId).Run();
            }
        }
        return Ok();
    });
}

namespace {

// The shown rows of one statistic version: banned accounts stand on no board. The value index
// leads (CROSS JOIN keeps it the outer loop), so a walk stops after the rows it needs.
constexpr const char* kShownRows =
    "SELECT v.player_id, a.display_name, a.avatar_url, v.value FROM statistic_values v "
    "CROSS JOIN accounts a ON a.player_id=v.player_id WHERE v.name=?1 AND v.version=?2 AND a.banned=0";

// A place on a board: players with a higher value, or the same value reached earlier, stand above.
struct Anchor {
    std::int64_t value = std::numeric_limits<std::int64_t>::min();  // the default stands below everyone
    // Stored numbers start at 1, so 0 stands before all of them.
    std::int64_t reachedSeq = 0;
};

// Takes the four columns of kShownRows by position, so the two must change together. Positions are
// left at 0 for the caller to fill in, since a row does not know its rank.
std::vector<LeaderboardEntry> RowsOf(SqlStatement& rows, int limit) {
    std::vector<LeaderboardEntry> entries;
    while (static_cast<int>(entries.size()) < limit && rows.Step()) {
        entries.push_back(EntryOf(ProfileOf(rows.Text(0), rows.Text(1), rows.Text(2)), static_cast<std::int32_t>(rows.Int(3)), 0));
    }
    return entries;
}

// Up to `count` shown rows next to `anchor`, nearest first: above it when `upward`, else below.
// Two walks by key (the anchor's value first, then the values beyond), never an OFFSET.
std::vector<LeaderboardEntry> Neighbours(sqlite3* db, const std::string& name, std::int64_t version, const Anchor& anchor,
                                         bool upward, int count) {
    std::vector<LeaderboardEntry> entries;
    // A board of one entry asks for no neighbours and runs no query.
    if (count <= 0) return entries;
    // Among equal values a lower number stands higher. Going upward, the nearest row is the one
    // with the highest number still below the anchor's, hence the descending order.
    const std::string same = upward ? " AND v.value=?3 AND v.reached_seq<?4 ORDER BY v.reached_seq DESC LIMIT ?5"
                                    : " AND v.value=?3 AND v.reached_seq>?4 ORDER BY v.reached_seq ASC LIMIT ?5";
    // Goes on from the anchor's value to the next ones. Upward from 80 with stored values 90 and
    // 100, the 90s come first, and among them the one reached last, since it stands lowest.
    const std::string beyond = upward ? " AND v.value>?3 ORDER BY v.value ASC, v.reached_seq DESC LIMIT ?5"
                                      : " AND v.value<?3 ORDER BY v.value DESC, v.reached_seq ASC LIMIT ?5";
    // The second walk asks only for the rows that the first left wanting, so the order, nearest
    // first, holds across both.
    for (const std::string& part : {same, beyond}) {
        const int wanted = count - static_cast<int>(entries.size());
        if (wanted <= 0) break;
        SqlStatement rows(db, kShownRows + part);
        // The second query does not mention ?4, but SQLite numbers parameters up to the highest
        // one used, ?5, so binding 4 is accepted in both.
        rows.Bind(1, name).Bind(2, version).Bind(3, anchor.value).Bind(4, anchor.reachedSeq).Bind(5, std::int64_t{wanted});
        for (auto& entry : RowsOf(rows, wanted)) entries.push_back(std::move(entry));
    }
    return entries;
}

// How many shown players stand above `anchor` (none: below everyone). All rows above, less the
// banned ones (few, found through their own index). The rows above a player are counted on the
// shorter-looking side: above it when its value lies in the upper half between the lowest and the
// highest value, else below it, taken from the version's head count.
int ShownAbove(sqlite3* db, const std::string& name, std::int64_t version, const std::optional<Anchor>& anchor) {
    const Anchor place = anchor.value_or(Anchor{});
    SqlStatement banned(db, "SELECT count(*) FROM accounts a CROSS JOIN statistic_values v ON v.name=?1 AND v.version=?2 "
                            "AND v.player_id=a.player_id WHERE a.banned<>0 AND (v.value>?3 OR (v.value=?3 AND v.reached_seq<?4))");
    banned.Bind(1, name).Bind(2, version).Bind(3, place.value).Bind(4, place.reachedSeq).Step();
    SqlStatement count(db, "SELECT players FROM statistic_counts WHERE name=? AND version=?");
    // No count row means that nobody has a value in this version yet.
    const std::int64_t players = count.Bind(1, name).Bind(2, version).Step() ? count.Int(0) : 0;
    // A player without a value stands below everyone who has one: with 5 values stored, one of
    // them by a banned player, the rank is 4.
    if (!anchor) return static_cast<int>(players - banned.Int(0));
    const auto extreme = [&](const char* which) {
        SqlStatement row(db, std::string("SELECT ") + which + "(value) FROM statistic_values WHERE name=? AND version=?");
        return row.Bind(1, name).Bind(2, version).Step() ? row.Int(0) : place.value;
    };
    // Both branches give the same number; the choice only affects how many rows are walked. With
    // stored values 100, 80, 80 and 10 and an anchor of 80, the distances are 20 up and 70 down,
    // so the rows above are counted.
    const bool upperHalf = extreme("max") - place.value <= place.value - extreme("min");
    const char* const side = upperHalf
        ? "SELECT (SELECT count(*) FROM statistic_values WHERE name=?1 AND version=?2 AND value>?3) + "
          "(SELECT count(*) FROM statistic_values WHERE name=?1 AND version=?2 AND value=?3 AND reached_seq<?4)"
        : "SELECT (SELECT count(*) FROM statistic_values WHERE name=?1 AND version=?2 AND value<?3) + "
          "(SELECT count(*) FROM statistic_values WHERE name=?1 AND version=?2 AND value=?3 AND reached_seq>?4)";
    SqlStatement rows(db, side);
    rows.Bind(1, name).Bind(2, version).Bind(3, place.value).Bind(4, place.reachedSeq).Step();
    // Taken from below, the player itself has to come off as well. For the anchor 10 among 100,
    // 80, 80 and 10, no row is below, so 4 - 1 - 0 = 3 stand above. Banned players are in both
    // figures and are subtracted last.
    const std::int64_t above = upperHalf ? rows.Int(0) : players - 1 - rows.Int(0);
    return static_cast<int>(above - banned.Int(0));
}

}  // namespace

// Expects a checked offset and count, and a version that the caller has already brought up to
// date.
Leaderboard BackendStore::BoardRows(const std::string& name, std::uint32_t version, int offset, int count) {
    Leaderboard board;
    board.version = static_cast<std::int32_t>(version);
    // This order must stay that of the statistic_board index and of Neighbours, or a player's
    // position would differ between the two kinds of board.
    SqlStatement rows(db.get(), std::string(kShownRows) + " ORDER BY v.value DESC, v.reached_seq ASC LIMIT ?3 OFFSET ?4");
    rows.Bind(1, name).Bind(2, static_cast<std::int64_t>(version)).Bind(3, std::int64_t{count}).Bind(4, std::int64_t{offset});
    board.entries = RowsOf(rows, count);
    // Banned rows are filtered before the offset applies, so positions run without gaps: at offset
    // 20 the third row gets 22.
    for (std::size_t i = 0; i < board.entries.size(); ++i) board.entries[i].position = offset + static_cast<std::int32_t>(i);
    return board;
}

BackendStore::Outcome<Leaderboard> BackendStore::GetLeaderboard(const std::string& name, int startPosition, int maxCount) {
    if (!Definition(name)) return {Invalid("the statistic \"" + name + "\" is not defined")};
    if (startPosition < 0 || maxCount < 1 || maxCount > limits::kMaxBoardEntries) {
        return {Invalid("the start must be 0 or more and the count 1 to 100")};
    }
    return Transaction([&]() -> Outcome<Leaderboard> {
        // May start a new version, so it runs before the rows are read; right after a reset the
        // new board is empty.
        const auto state = CurrentStatistic(name);
        if (!state) return {Invalid("the statistic is not defined")};
        Leaderboard board = BoardRows(name, state->version, startPosition, maxCount);
        board.nextResetMs = state->nextResetMs;
        return {Ok(), std::move(board)};
    });
}

BackendStore::Outcome<Leaderboard> BackendStore::GetLeaderboardAround(const std::string& playerId,
                                                                      const std::string& name, int maxCount,
                                                                      std::optional<std::int64_t> version) {
    if (!Definition(name)) return {Invalid("the statistic \"" + name + "\" is not defined")};
    if (maxCount < 1 || maxCount > limits::kMaxBoardEntries) return {Invalid("the count must be 1 to 100")};
    return Transaction([&]() -> Outcome<Leaderboard> {
        // Needed for an older version too: the current number is the upper bound for the one asked
        // for, and the reset time goes into the answer.
        const auto state = CurrentStatistic(name);
        if (!state) return {Invalid("the statistic is not defined")};
        if (version && (*version < 0 || *version > state->version)) return {Invalid("no such statistic version")};
        // A banned player is on no board, so there is nothing around it either.
        SqlStatement account(db.get(), "SELECT display_name, avatar_url FROM accounts WHERE player_id=? AND banned=0");
        if (!account.Bind(1, playerId).Step()) return {backend_errors::Make(backend_errors::kAccountNotFound, "no such player")};
        const auto shown = static_cast<std::uint32_t>(version.value_or(state->version));
        const auto v = static_cast<std::int64_t>(shown);
        SqlStatement own(db.get(), "SELECT value, reached_seq FROM statistic_values WHERE name=? AND version=? AND player_id=?");
        const bool hasValue = own.Bind(1, name).Bind(2, v).Bind(3, playerId).Step();
        // One without a value stands last, with 0.
        const Anchor anchor = hasValue ? Anchor{own.Int(0), own.Int(1)} : Anchor{};
        const int rank = ShownAbove(db.get(), name, v, hasValue ? std::optional<Anchor>(anchor) : std::nullopt);
        // Each side is fetched at full length, because the other may turn out empty and leave it
        // to fill the whole board.
        const auto above = Neighbours(db.get(), name, v, anchor, true, maxCount - 1);
        const auto below = hasValue ? Neighbours(db.get(), name, v, anchor, false, maxCount - 1) : std::vector<LeaderboardEntry>{};
        // Half the others above when there are enough on both sides; otherwise whichever side has more fills in.
        const int others = maxCount - 1;
        // With maxCount 5 there are 4 others. Given 4 above and 4 below, max(2, 0) shows 2 above
        // and 2 below. Given 4 above and only 1 below, max(2, 3) shows 3 above and 1 below. An odd
        // number of others puts the extra one below: 3 others split into 1 and 2.
        const int aboveShown = std::min(static_cast<int>(above.size()), std::max(others / 2, others - static_cast<int>(below.size())));
        const int belowShown = std::min(static_cast<int>(below.size()), others - aboveShown);
        Leaderboard board;
        board.version = static_cast<std::int32_t>(shown);
        // `above` runs from the nearest outwards, so it is walked backwards to keep positions
        // ascending. At rank 7 with three shown above, the indexes 2, 1 and 0 get the positions 4,
        // 5 and 6.
        for (int i = aboveShown - 1; i >= 0; --i) {
            board.entries.push_back(above[static_cast<std::size_t>(i)]);
            board.entries.back().position = rank - 1 - i;
        }
        // Built from the account row and not from the board, since the player may have no value
        // there; the board therefore always contains the player asked about.
        board.entries.push_back(EntryOf(ProfileOf(playerId, account.Text(0), account.Text(1)),
                                        hasValue ? static_cast<std::int32_t>(anchor.value) : 0, rank));
        for (int i = 0; i < belowShown; ++i) {
            board.entries.push_back(below[static_cast<std::size_t>(i)]);
            board.entries.back().position = rank + 1 + i;
        }
        board.nextResetMs = state->nextResetMs;
        return {Ok(), std::move(board)};
    });
}

BackendStore::Outcome<std::vector<StatisticValue>> BackendStore::GetPlayerStatistics(const std::string& playerId,
                                                                                     const std::vector<std::string>& names) {
    for (const auto& name : names) {
        if (!Definition(name)) return {Invalid("the statistic \"" + name + "\" is not defined")};
    }
    return Transaction([&]() -> Outcome<std::vector<StatisticValue>> {
        std::vector<StatisticValue> values;
        // The answer follows the order of the configuration, and a name given twice still yields
        // one value. An empty list asks for all statistics.
        for (const auto& definition : options.statistics) {
            if (!names.empty() && std::find(names.begin(), names.end(), definition.name) == names.end()) continue;
            const auto version = CurrentVersion(definition.name);
            if (!version) continue;
            SqlStatement row(db.get(), "SELECT value FROM statistic_values WHERE name=? AND version=? AND player_id=?");
            // A player with no value in the current version gets no entry for it, not a 0, which
            // is also the case right after a reset.
            if (row.Bind(1, definition.name).Bind(2, static_cast<std::int64_t>(*version)).Bind(3, playerId).Step()) {
                values.push_back({definition.name, static_cast<std::int32_t>(row.Int(0)), *version});
            }
        }
        return {Ok(), std::move(values)};
    });
}

BackendStore::Outcome<std::vector<StatisticVersion>> BackendStore::GetStatisticVersions(const std::string& name) {
    if (!Definition(name)) return {Invalid("the statistic \"" + name + "\" is not defined")};
    return Transaction([&]() -> Outcome<std::vector<StatisticVersion>> {
        // Called for its effect alone: it adds the versions that have fallen due, so the list read
        // below ends with the current one.
        CurrentStatistic(name);
        std::vector<StatisticVersion> versions;
        SqlStatement rows(db.get(), "SELECT version, activated_ms, deactivated_ms FROM statistic_versions WHERE name=? "
                                    "ORDER BY version");
        rows.Bind(1, name);
        while (rows.Step()) {
            versions.push_back({static_cast<std::uint32_t>(rows.Int(0)), rows.Int(1), rows.OptionalInt(2)});
        }
        return {Ok(), std::move(versions)};
    });
}

// Goes through Login, so an existing account is reused and a ticket is stored as well. The answer
// is empty when the login fails, which includes an account that is already banned.
std::string BackendStore::SeedAccount(std::string_view customId, std::string_view displayName, bool banned) {
    LoginResult login = Login(customId, true);
    if (!login.success) return {};
    if (!displayName.empty()) UpdateDisplayName(login.playFabId, displayName);
    if (banned) SetBanned(login.playFabId, true);
    return login.playFabId;
}

// Tickets and statistic values stay where they are. Login, Authenticate and the board queries read
// the flag each time, so a ban holds from the next request, and lifting it brings the player's
// values back onto the boards.
void BackendStore::SetBanned(const std::string& playerId, bool banned) {
    InTransaction([&](sqlite3* handle) {
        SqlStatement(handle, "UPDATE accounts SET banned=? WHERE player_id=?").Bind(1, std::int64_t{banned}).Bind(2, playerId).Run();
    });
}

// Replaces the value of a key that is already there. As in SetBanned, a failing statement reaches
// the caller as an exception and not as a status.
void BackendStore::SetTitleData(const std::string& key, const std::string& value) {
    InTransaction([&](sqlite3* handle) {
        SqlStatement(handle, "INSERT INTO title_data(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value=excluded.value")
            .Bind(1, key).Bind(2, value).Run();
    });
}

}  // namespace qv::clients
