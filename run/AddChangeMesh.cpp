/*
 * Adds one copy of objectCheck under this object at start, or nothing when unset.
 */
#include "run/AddChangeMesh.h"

namespace qv {

void AddChangeMesh::Start() {
    if (objectCheck) world().Instantiate(*objectCheck, &transform());
}

}  // namespace qv
