/*
 * Finds a method by its text name in a linear scan and calls it.
 */
#include "engine/core/MessageTable.h"

#include <algorithm>

namespace engine {

bool MessageTable::Has(std::string_view name) const {
    return std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row.name == name; });
}

MessageTable::Result MessageTable::Call(Component& target, std::string_view name, const MessageArg& arg) const {
    for (const auto& row : rows) {
        // The first match decides; a target of another class also gives WrongArgument.
        if (row.name == name) return row.call(target, arg) ? Result::Called : Result::WrongArgument;
    }
    return Result::UnknownName;
}

}  // namespace engine
