#pragma once
// Reads one table file (the file form {"<table>": {"<Family>": {"<Family>Info": [rows]}}}) into
// its table level, reporting everything that is wrong with it.

#include "engine/core/Log.h"
#include "engine/json/Json.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

namespace qv {

class TableLoader final {
    template <class Root>
    struct InnerOfT {
        using type = std::remove_cvref_t<decltype(std::declval<Root&>().*(std::get<0>(Root::Fields()).member))>;
    };

public:
    // What reading one file gave: the table, or none when the file is missing, not JSON or lacks
    // its wrapper keys; `problems` counts fields of the wrong type (the reader logged each).
    template <class Table>
    struct Outcome {
        std::optional<Table> table;
        std::size_t problems = 0;
    };

    // The table level of a file form `Root`.
    template <class Root>
    using TableOf = std::remove_cvref_t<decltype(std::declval<typename InnerOfT<Root>::type&>().*
                                                 (std::get<0>(InnerOfT<Root>::type::Fields()).member))>;

    template <class Root>
    static Outcome<TableOf<Root>> Read(const std::filesystem::path& file, const std::string& source) {
        Outcome<TableOf<Root>> outcome;
        const std::optional<std::string> text = ReadText(file);
        if (!text) {
            engine::log::Warn("{}: cannot read {}", source, file.string());
            return outcome;
        }
        std::string error;
        const auto document = engine::json::ParseObject(*text, source, error);
        if (!document) return outcome;

        using Inner = typename InnerOfT<Root>::type;
        const std::string_view rootKey = std::get<0>(Root::Fields()).name;
        const std::string_view innerKey = std::get<0>(Inner::Fields()).name;
        const auto top = document->find(rootKey);
        if (top == document->end() || !top->is_object()) {
            engine::log::Warn("{}: no object \"{}\" at the top", source, rootKey);
            return outcome;
        }
        const auto inner = top->find(innerKey);
        if (inner == top->end() || !inner->is_object()) {
            engine::log::Warn("{}: no object \"{}.{}\"", source, rootKey, innerKey);
            return outcome;
        }
        using Table = TableOf<Root>;
        const std::string_view rowsKey = std::get<0>(Table::Fields()).name;
        const auto rows = inner->find(rowsKey);
        if (rows == inner->end() || !rows->is_array()) {
            engine::log::Warn("{}: no array \"{}.{}.{}\"", source, rootKey, innerKey, rowsKey);
            return outcome;
        }
        Table table;
        engine::json::JsonReader reader(source);
        reader.Read(*inner, table, engine::json::JsonPath{});
        outcome.problems = reader.Problems();
        outcome.table = std::move(table);
        return outcome;
    }

    // How many rows a table level holds (its first field is the row list).
    template <class Table>
    static std::size_t RowCount(const Table& table) {
        return (table.*(std::get<0>(Table::Fields()).member)).size();
    }

    static std::optional<std::string> ReadText(const std::filesystem::path& file);
};

}  // namespace qv
