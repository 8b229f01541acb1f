#pragma once
// One prepared SQLite statement with bound parameters; outside text only ever travels as a
// bound parameter. A failed step throws SqlError, which the store turns into a rolled-back request.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qv::clients {

class SqlError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SqlStatement final {
public:
    SqlStatement(sqlite3* db, std::string_view sql);

    SqlStatement& Bind(int index, std::int64_t value);
    SqlStatement& Bind(int index, std::string_view text);
    SqlStatement& BindBlob(int index, std::string_view bytes);
    SqlStatement& BindNull(int index);
    SqlStatement& Bind(int index, const std::optional<std::int64_t>& value);

    // True while a row is there to read.
    bool Step();
    // Steps a statement that yields no row.
    void Run();

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;
    std::optional<std::int64_t> OptionalInt(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    sqlite3* db;
    std::unique_ptr<sqlite3_stmt, Finalizer> statement;
};

}  // namespace qv::clients
