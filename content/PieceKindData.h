#pragma once
// The data of one piece kind (assets/segments/pieces.json): size and obstacle settings.

#include "run/BarrierInformation.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>

namespace qv {

struct PieceKindData {
    std::string name;
    bool isBarrier = false;  // has a barrierType: a BarrierController root with colliders
    BarrierType barrierType = BarrierType::None;
    glm::vec3 size{1.0f};  // x width, y height, z length
    float bottom = 0.0f;   // height of the underside
    std::optional<float> startY;  // stones and bags: the root's starting height
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool roof = false;
    bool ramp = false;
    bool supportSkis = false;
    // A side piece that is a wall on its side of the track (isWallLeft / isWallRight by the side).
    bool wall = false;
    float speedMove = 0.0f;
    float farMoreHide = 0.0f;
    bool lights = false;
    std::string horn;
    int percentPlay = 100;
    float distancePlay = 70.0f;
    std::string layer = "RNQ-Barrier";
    bool trigger = false;
    bool sinking = false;
    bool curtain = false;
    float roll = 0.0f;  // degrees per second of the rolling part; 0 none
    float sideX = 0.0f;
    std::string objectName;  // name of the root when it must be a particular one ("PreTrafficLight")
    std::string colour = "#ffffff";
};

}  // namespace qv
