#pragma once
// The selection button. For now it counts the calls made into it; the rest comes with its subsystem.

#include "engine/core/World.h"

namespace qv {

class ChangeImageClick final : public engine::ComponentOf<ChangeImageClick> {
public:
    void CloseImageFront() { ++calls; }
    int calls = 0;
};

}  // namespace qv
