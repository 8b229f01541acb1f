/*
 * Makes DisableObjects callable by name, through a message table built once for all instances.
 */
#include "screens/DisableMe.h"

#include "engine/core/MessageTable.h"

namespace qv {

const engine::MessageTable* DisableMe::Messages() const {
    static const auto table = engine::MessageTable::Of<DisableMe>({
        {"DisableObjects", &DisableMe::DisableObjects},
    });
    return &table;
}

}  // namespace qv
