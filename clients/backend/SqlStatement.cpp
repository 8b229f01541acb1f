#include "clients/backend/SqlStatement.h"

#include <sqlite3.h>

namespace qv::clients {

SqlStatement::SqlStatement(sqlite3* database, std::string_view sql) : db(database) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
        throw SqlError(sqlite3_errmsg(db));
    }
    statement.reset(raw);
}

void SqlStatement::Finalizer::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

SqlStatement& SqlStatement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement.get(), index, value);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, std::string_view text) {
    sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqlStatement& SqlStatement::BindBlob(int index, std::string_view bytes) {
    sqlite3_bind_blob(statement.get(), index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
}

SqlStatement& SqlStatement::BindNull(int index) {
    sqlite3_bind_null(statement.get(), index);
    return *this;
}

SqlStatement& SqlStatement::Bind(int index, const std::optional<std::int64_t>& value) {
    return value ? Bind(index, *value) : BindNull(index);
}

bool SqlStatement::Step() {
    const int code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw SqlError(sqlite3_errmsg(db));
}

void SqlStatement::Run() {
    while (Step()) {
    }
}

std::int64_t SqlStatement::Int(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string SqlStatement::Text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
    const int size = sqlite3_column_bytes(statement.get(), column);
    return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

bool SqlStatement::IsNull(int column) const { return sqlite3_column_type(statement.get(), column) == SQLITE_NULL; }

std::optional<std::int64_t> SqlStatement::OptionalInt(int column) const {
    if (IsNull(column)) return std::nullopt;
    return Int(column);
}

}  // namespace qv::clients
