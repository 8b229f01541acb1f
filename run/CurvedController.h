#pragma once
// The curved-world controller, a component single instance with the main scene: it bends the
// drawn world. Callers reach it through Instance() and skip the call when it is absent.
//
// ---- stand-ins for the screens' callers (the curved world replaces them)
// For now each shape operation only records which shape was asked for last; the bend values,
// their drifts and the shader parameters come with the curved world.

#include "state/SingletonBehaviour.h"

namespace qv {

class CurvedController final : public SingletonBehaviour<CurvedController> {
public:
    enum class Shape { None, MainRoad, Forest };

    // The main-road shape, with every drift starting afresh.
    void ResetCurved() {
        lastShape = Shape::MainRoad;
        ++resetCurvedCalls;
    }
    // The forest shape; drifts are left as they are.
    void SetForestCurved() {
        lastShape = Shape::Forest;
        ++forestCurvedCalls;
    }

    Shape lastShape = Shape::None;
    int resetCurvedCalls = 0;
    int forestCurvedCalls = 0;
};

}  // namespace qv
