/*
 * Keeps an object's pose relative to its parent and derives the world pose by walking up the
 * parent chain on each call; no world value is cached here. A bound link takes over local x and y,
 * and may also supply a whole world frame, which then replaces the chain for this transform and
 * those below it. World setters convert into the parent's space and store a local value. Changes
 * of pose are reported to the world through Moved.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace engine {

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return *t;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    owner.world().Reparent(*this, newParent, worldPositionStays);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children[static_cast<std::size_t>(index)] : nullptr;
}

// Transforms without a parent are ordered in the world's root list. One found in neither list
// reads 0, the same as a first sibling.
int Transform::GetSiblingIndex() const {
    const auto& siblings = parentTransform ? parentTransform->children : owner.world().RootTransforms();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parentTransform ? parentTransform->children : owner.world().RootTransforms();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    // The index counts places after this transform has been taken out. With A, B, C, moving A to 1
    // gives B, A, C; an index of 9 clamps to 2 and puts it last.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(parentTransform ? childCount() : static_cast<int>(owner.world().RootTransforms().size()));
}

// Walks down one name per step, so "Body/Arm" looks for a child Body and then its child Arm. The
// first child with a matching name is taken and there is no backtracking: if a second Body holds
// the Arm, the result is null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Leading, doubled and trailing slashes are skipped, so "/Body//Arm/" finds the same as
        // "Body/Arm".
        if (step.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* child : current->children) {
            if (child->owner.name() == step) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    // A path with no names in it gives null, not this transform.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

// The walk starts at this transform itself, so it counts as its own child.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (t == &ancestor) return true;
    }
    return false;
}

void Transform::Moved() const { owner.world().NoteTransformChanged(); }

// While linked, x and y come from the link and only z from localPos, whose x and y may be out of
// date.
glm::vec3 Transform::LocalPositionNow() const {
    return link ? glm::vec3(link->LinkedLocalPosition(), localPos.z) : localPos;
}

std::optional<glm::mat4> Transform::OwnWorldFrame() const {
    return link ? link->LinkedWorldFrame() : std::nullopt;
}

// A newly added link takes over the x and y already set here, unless both are 0; then it keeps its
// own position. A z offset alone, as in (0, 0, 5), hands nothing over.
void Transform::BindLink(TransformLink& component, bool added) {
    if (added && (localPos.x != 0.0f || localPos.y != 0.0f)) component.SetLinkedLocalPosition(glm::vec2(localPos));
    link = &component;
}

void Transform::ReleaseLink(const TransformLink& component) {
    if (link != &component) return;
    // Copy the link's position back before dropping it, or the transform would jump to the stale x
    // and y. A component that is not the current link changes nothing.
    localPos = LocalPositionNow();
    link = nullptr;
}

glm::vec3 Transform::localPosition() const { return LocalPositionNow(); }

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPos = p;
    if (link) link->SetLinkedLocalPosition(glm::vec2(p));
    Moved();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScl = s;
    Moved();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Kept at unit length, since other methods use it as a pure rotation and a longer quaternion
    // would distort the points it turns.
    localRot = glm::normalize(q);
    Moved();
}

// Worked out from the quaternion, so the angles may differ from those set: -30 reads back as 330,
// and (100, 0, 0) as about (80, 180, 180), which is the same rotation.
glm::vec3 Transform::localEulerAngles() const { return rotation::EulerAngles(localRot); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRot = rotation::Euler(degrees);
    Moved();
}

namespace {
// A matrix's columns are the images of the unit axes, so their lengths are the scale. They cannot
// be negative: the sign of a mirrored axis is lost.
glm::vec3 ColumnLengths(const glm::mat4& m) {
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

// Divides the scale out of each column before reading the rotation. A column of zero length keeps
// its identity axis, which avoids a division by zero.
glm::quat RotationOf(const glm::mat4& m) {
    const glm::vec3 lengths = ColumnLengths(m);
    glm::mat3 axes(1.0f);
    for (int i = 0; i < 3; ++i) {
        if (lengths[i] > 0.0f) axes[i] = glm::vec3(m[i]) / lengths[i];
    }
    return glm::normalize(glm::quat_cast(axes));
}
}  // namespace

glm::vec3 Transform::position() const {
    if (const auto frame = OwnWorldFrame()) return glm::vec3((*frame)[3]);
    // The parent applies its own scale, rotation and offset, then passes the point up. Under a
    // parent at (10, 0, 0) with scale 2, a local (1, 0, 0) is at (12, 0, 0).
    const glm::vec3 local = LocalPositionNow();
    return parentTransform ? parentTransform->TransformPoint(local) : local;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
    if (const auto frame = OwnWorldFrame()) return RotationOf(*frame);
    return parentTransform ? glm::normalize(parentTransform->rotation() * localRot) : localRot;
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so local is inverse(parent) * q. With the parent at a yaw
    // of 90 and q at 120, the local yaw is 30.
    localRot = glm::normalize(parentTransform ? glm::inverse(parentTransform->rotation()) * q : q);
    Moved();
}

glm::vec3 Transform::eulerAngles() const { return rotation::EulerAngles(rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(rotation::Euler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    if (const auto frame = OwnWorldFrame()) return ColumnLengths(*frame);
    // Multiplies scales axis by axis and ignores the rotations between levels, so under a rotated,
    // unevenly scaled chain it is only an approximation.
    return parentTransform ? parentTransform->lossyScale() * localScl : localScl;
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::mat4 Transform::localToWorldMatrix() const {
    if (const auto frame = OwnWorldFrame()) return *frame;
    // Scale applies first, then rotation, then translation. TransformPoint does the same steps
    // without a matrix, so the two must change together.
    const glm::mat4 local =
        glm::translate(glm::mat4(1.0f), LocalPositionNow()) * glm::mat4_cast(localRot) * glm::scale(glm::mat4(1.0f), localScl);
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    if (const auto frame = OwnWorldFrame()) return glm::vec3(*frame * glm::vec4(local, 1.0f));
    const glm::vec3 inParent = LocalPositionNow() + localRot * (localScl * local);
    return parentTransform ? parentTransform->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse: the ancestors first, then this offset, rotation and scale.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    if (const auto frame = OwnWorldFrame()) return glm::vec3(glm::inverse(*frame) * glm::vec4(world, 1.0f));
    const glm::vec3 inParent = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
    // A zero scale axis cannot be undone; it maps to 0 rather than to infinity.
    const glm::vec3 unrotated = glm::inverse(localRot) * (inParent - LocalPositionNow());
    return {localScl.x != 0 ? unrotated.x / localScl.x : 0.0f, localScl.y != 0 ? unrotated.y / localScl.y : 0.0f,
            localScl.z != 0 ? unrotated.z / localScl.z : 0.0f};
}

// Rotation only: the length stays the same whatever the scale, unlike TransformVector.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

glm::vec3 Transform::TransformVector(const glm::vec3& local) const {
    // The 3x3 part leaves out the translation, because a vector has no position. Scale does count:
    // at scale 2 a unit vector comes out with length 2.
    if (const auto frame = OwnWorldFrame()) return glm::mat3(*frame) * local;
    const glm::vec3 inParent = localRot * (localScl * local);
    return parentTransform ? parentTransform->TransformVector(inParent) : inParent;
}

glm::vec3 Transform::InverseTransformVector(const glm::vec3& world) const {
    if (const auto frame = OwnWorldFrame()) return glm::inverse(glm::mat3(*frame)) * world;
    const glm::vec3 inParent = parentTransform ? parentTransform->InverseTransformVector(world) : world;
    const glm::vec3 unrotated = glm::inverse(localRot) * inParent;
    return {localScl.x != 0 ? unrotated.x / localScl.x : 0.0f, localScl.y != 0 ? unrotated.y / localScl.y : 0.0f,
            localScl.z != 0 ? unrotated.z / localScl.z : 0.0f};
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    // A Self offset is turned but not scaled. At a yaw of 90, (0, 0, 1) moves the object one world
    // unit toward +x.
    SetPosition(position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    const glm::quat delta = rotation::Euler(eulerDegrees);
    if (space == Space::Self) {
        // A delta on the right turns about the object's own axes; on the left, as below, about the
        // world's. Swapping the operands swaps the two spaces.
        SetLocalRotation(localRot * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::Rotate(const glm::vec3& axis, float degrees, Space space) {
    // A zero axis gives the identity, so the object does not turn.
    const glm::quat delta = rotation::AngleAxis(degrees, axis);
    if (space == Space::Self) {
        SetLocalRotation(localRot * delta);
    } else {
        SetRotation(delta * rotation());
    }
}

void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat delta = rotation::AngleAxis(degrees, axis);
    // Swings the offset from the point, then turns the object by the same delta so that it keeps
    // facing the point the same way. About the origin and the y axis, 90 degrees takes (0, 0, 1)
    // to (1, 0, 0).
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    // A target at this position gives no direction. Returning keeps the current rotation, where
    // LookRotation would reset it to the identity.
    if (glm::length(direction) <= 1e-6f) return;
    SetRotation(rotation::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

}  // namespace engine
