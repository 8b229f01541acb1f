/*
 * Keeps one score row per player in the backend's database and turns rows into board text. Both
 * requests follow the same path: check the table name, validate the fields, then run SQL inside a
 * store transaction. The validators throw BadField, which becomes a 400 answer, while an SqlError
 * becomes a 500. Post reads every field before it opens its transaction, so a refused post leaves
 * the rows untouched. The rank order rests on `seq`, which Post assigns and BoardQuery uses to
 * break ties.
 */
#include "server/ScoreBoard.h"

#include "clients/backend/BackendLimits.h"
#include "clients/backend/BackendSecrets.h"
#include "clients/backend/SqlStatement.h"

#include "engine/core/Log.h"
#include "engine/json/Utf8.h"

#include <charconv>
#include <optional>

namespace qv::server {
namespace {

namespace limits = clients::backend_limits;
using clients::SqlStatement;

constexpr const char* kTable = "useQuilVantor";
// The largest signed 32-bit value; a higher score is refused, not clamped.
constexpr std::int64_t kMaxScore = 2'147'483'647;
// Limits what a single post may add to a tally, not the total that builds up in the row.
constexpr std::int64_t kMaxTally = 1'000;

// Carries the reason a field was refused from the helpers to Post and Read, which send the text
// back as the body of the 400 answer.
class BadField final : public std::exception {
public:
    explicit BadField(std::string why) : reason(std::move(why)) {}
    const char* what() const noexcept override { return reason.c_str(); }

private:
    std::string reason;
};

// Returns a reference into the form, so the form must outlive it. The UTF-8 check sits here
// because every other helper reads through this one, so no field reaches the database or CutName
// unchecked.
const std::string& Field(const ScoreBoard::Form& form, const char* name) {
    const auto found = form.find(name);
    if (found == form.end()) throw BadField(std::string("the field \"") + name + "\" is missing");
    if (!engine::utf8::IsValid(found->second)) throw BadField(std::string("the field \"") + name + "\" is not UTF-8");
    return found->second;
}

// The limit counts bytes, not characters, and a longer value is refused, unlike a name, which is
// cut.
std::string Text(const ScoreBoard::Form& form, const char* name, std::size_t maxBytes) {
    const std::string& value = Field(form, name);
    if (value.size() > maxBytes) throw BadField(std::string("the field \"") + name + "\" is too long");
    return value;
}

// Accepts plain decimal digits within the inclusive range. Leading zeros pass, so "007" gives 7,
// but more than 12 characters are refused whatever their value.
std::int64_t Number(const ScoreBoard::Form& form, const char* name, std::int64_t least, std::int64_t most) {
    const std::string& text = Field(form, name);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so `end` must reach the end of the
    // text: "12x" parses as 12 but is refused. The digit test also refuses a minus sign, without
    // which "-0" would pass as 0.
    if (text.empty() || text.size() > 12 || error != std::errc() || end != text.data() + text.size() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) || value < least ||
        value > most) {
        throw BadField(std::string("the field \"") + name + "\" is not a whole number from " + std::to_string(least) +
                       " to " + std::to_string(most));
    }
    return value;
}

void CheckTable(const ScoreBoard::Form& form) {
    if (Field(form, "table") != kTable) throw BadField("unknown table");
}

// The first 64 characters of a name: an over-long name is cut, not refused.
std::string CutName(const std::string& name) {
    // npos is taken to mean that nothing needs cutting. Otherwise the cut falls at the returned
    // byte count, which keeps a multi-byte character whole.
    const std::size_t bytes = engine::utf8::PrefixBytes(name, limits::kMaxNameCharacters);
    return bytes == std::string::npos ? name : name.substr(0, bytes);
}

// Each board walks its own index and stops at "limit"; the sequence index makes the next
// sequence number a single look-up instead of a scan of every row.
void CreateTable(sqlite3* db) {
    // The table comes first because the indexes refer to it. IF NOT EXISTS lets this run at each
    // start without touching stored rows.
    for (const char* sql : {
             "CREATE TABLE IF NOT EXISTS score_rows(id_hash TEXT PRIMARY KEY, name TEXT NOT NULL, "
             "avatar TEXT NOT NULL, score INTEGER NOT NULL, country TEXT NOT NULL, win INTEGER NOT NULL, "
             "lose INTEGER NOT NULL, fail INTEGER NOT NULL, seq INTEGER NOT NULL)",
             "CREATE INDEX IF NOT EXISTS score_world ON score_rows(score DESC, seq)",
             "CREATE INDEX IF NOT EXISTS score_country ON score_rows(country, score DESC, seq)",
             "CREATE INDEX IF NOT EXISTS score_wins ON score_rows(win DESC, seq)",
             "CREATE INDEX IF NOT EXISTS score_seq ON score_rows(seq)",
         }) {
        SqlStatement(db, sql).Run();
    }
}

// The board's SELECT: every line shows the best score (the game reads its third field as the
// score on every board); the multiplayer board ranks by race wins, the others by that score.
// A device whose backend account is banned (the game logs in with the same device id it posts
// as "idUser") stands on no board.
std::string BoardQuery(ScoreBoard::Board board) {
    // The limit is ?2 on every board, so Read binds it the same way each time; ?1 appears in the
    // country query alone. Only fixed text is joined into the SQL, and request values are bound.
    const bool wins = board == ScoreBoard::Board::Multiplayer;
    return std::string("SELECT name, avatar, score FROM score_rows WHERE ") +
           (board == ScoreBoard::Board::Country ? "country=?1 AND " : "") +
           "id_hash NOT IN (SELECT custom_id_hash FROM accounts WHERE banned<>0) ORDER BY " +
           (wins ? "win DESC, seq ASC" : "score DESC, seq ASC") + " LIMIT ?2";
}

}  // namespace

// The table must exist before the first Post or Read, so it is created here; an SqlError at this
// point goes to whoever constructs the board.
ScoreBoard::ScoreBoard(clients::BackendStore& backendStore) : store(backendStore) { store.InTransaction(CreateTable); }

// Escaping "%" as well keeps the result reversible: "a;b" becomes "a%3Bb", while a literal "%3B"
// becomes "%253B". Working byte by byte is fine for UTF-8, whose multi-byte characters contain no
// ASCII bytes.
std::string ScoreBoard::Escape(const std::string& field) {
    std::string out;
    for (const char c : field) {
        switch (c) {
            case ';': out += "%3B"; break;
            case '%': out += "%25"; break;
            case '\r': out += "%0D"; break;
            case '\n': out += "%0A"; break;
            default: out += c;
        }
    }
    return out;
}

ScoreBoard::Answer ScoreBoard::Post(const Form& form) {
    try {
        CheckTable(form);
        const std::string id = Text(form, "idUser", limits::kMaxAddressBytes);
        // An empty id would hash like any other, and all players without one would share a row.
        if (id.empty()) throw BadField("the field \"idUser\" is empty");
        const std::string name = CutName(Field(form, "name"));
        const std::string avatar = Text(form, "avatar", limits::kMaxAddressBytes);
        const std::int64_t score = Number(form, "score", 0, kMaxScore);
        const std::string country = Text(form, "country", limits::kMaxKeyBytes);
        const std::int64_t win = Number(form, "win", 0, kMaxTally);
        const std::int64_t lose = Number(form, "lose", 0, kMaxTally);
        const std::int64_t fail = Number(form, "fail", 0, kMaxTally);
        store.InTransaction([&](sqlite3* db) {
            // A new player gets the highest `seq` plus one, and an update leaves it alone, so on
            // equal scores the player who first posted earlier ranks higher. On conflict, bare
            // column names mean the stored row and `excluded` the posted one: stored score 500 and
            // 3 wins, posted 400 and 2 wins, gives 500 and 5. Name, avatar and country take the
            // latest values.
            SqlStatement(db, "INSERT INTO score_rows(id_hash, name, avatar, score, country, win, lose, fail, seq) "
                             "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, (SELECT coalesce(max(seq), 0) + 1 FROM score_rows)) "
                             "ON CONFLICT(id_hash) DO UPDATE SET name=excluded.name, avatar=excluded.avatar, "
                             "country=excluded.country, score=max(score, excluded.score), win=win+excluded.win, "
                             "lose=lose+excluded.lose, fail=fail+excluded.fail")
                .Bind(1, clients::BackendSecrets::Sha256Hex(id)).Bind(2, name).Bind(3, avatar).Bind(4, score)
                .Bind(5, country).Bind(6, win).Bind(7, lose).Bind(8, fail).Run();
        });
        return {200, "Done"};
    } catch (const BadField& bad) {
        engine::log::Info("score post refused: {}", bad.what());
        return {400, bad.what()};
    } catch (const clients::SqlError& error) {
        engine::log::Error("score post failed: {}", error.what());
        return {500, "failed"};
    }
}

ScoreBoard::Answer ScoreBoard::Read(Board board, const Form& form) {
    try {
        CheckTable(form);
        const std::int64_t limit = Number(form, "limit", 1, limits::kMaxBoardEntries);
        std::optional<std::string> country;
        if (board == Board::Country) country = Text(form, "country", limits::kMaxKeyBytes);
        std::string body;
        store.InTransaction([&](sqlite3* db) {
            SqlStatement rows(db, BoardQuery(board));
            // `country` is set for the Country board only, the one query that contains ?1.
            if (country) rows.Bind(1, *country);
            rows.Bind(2, limit);
            while (rows.Step()) {
                body += Escape(rows.Text(0)) + ";" + Escape(rows.Text(1)) + ";" + std::to_string(rows.Int(2)) + "\n";
            }
        });
        return {200, body.empty() ? "null" : body};
    } catch (const BadField& bad) {
        engine::log::Info("score board read refused: {}", bad.what());
        return {400, bad.what()};
    } catch (const clients::SqlError& error) {
        engine::log::Error("score board read failed: {}", error.what());
        return {500, "failed"};
    }
}

}  // namespace qv::server
