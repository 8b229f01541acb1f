#pragma once
// Transform: where an object is, and its place in the tree (parent, ordered children). Local values
// are relative to the parent; world values are computed through the parents on each call (no
// cache to go stale). Units are world units; angles are degrees (see Rotation.h for the Euler
// order). Scale is per axis; a rotated parent with uneven scale skews, and lossyScale then reads
// the per-axis product, as a designer expects.
//
// A UI object's Transform is its rectangle's (see TransformLink): its local x and y are read from
// and written to the RectTransform, and a root canvas is placed in the world by its camera, so the
// world position of a UI object is where its rectangle shows, on the canvas plane.

#include "engine/core/Object.h"
#include "engine/core/Rotation.h"
#include "engine/core/TransformLink.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;

    GameObject& gameObject() const { return owner; }

    // --- the tree
    Transform* parent() const { return parentTransform; }
    Transform& root();
    // Re-parents under `newParent` (null: a root object). With worldPositionStays the object keeps
    // its world position, rotation and scale; otherwise its local values. Parenting under itself or
    // a descendant is refused and logged. Activation hooks run if activeInHierarchy changes.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    // The child at `index`, or null when out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Follows a path of child names ("TextMissions/TextMissions"), each step among direct children,
    // inactive ones included; the first match at each step. Null when a step is missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // --- local values
    glm::vec3 localPosition() const;
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& localRotation() const { return localRot; }
    void SetLocalRotation(const glm::quat& q);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& localScale() const { return localScl; }
    void SetLocalScale(const glm::vec3& s);

    // --- world values
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    // Unit axes of the object in world space.
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    // Points take position, rotation and scale; directions rotation only; vectors rotation and scale.
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    glm::vec3 TransformVector(const glm::vec3& local) const;
    glm::vec3 InverseTransformVector(const glm::vec3& world) const;

    // --- motion
    void Translate(const glm::vec3& offset, Space space = Space::Self);
    // Rotates by Euler angles (degrees); in Space::Self about the object's own axes.
    void Rotate(const glm::vec3& eulerDegrees, Space space = Space::Self);
    void Rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns forward toward `target` (world point) with up as close to `worldUp` as it can be.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void LookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

private:
    friend class World;
    friend class GameObject;

    // The local position as it stands now (a linked rectangle's x and y).
    glm::vec3 LocalPositionNow() const;
    // The matrix of an object that stands for a world frame of its own (a root canvas).
    std::optional<glm::mat4> OwnWorldFrame() const;

    // A rectangle added to an object placed by its Transform (`added`) takes over that place; a
    // copied one (Instantiate) already holds its original's.
    void BindLink(TransformLink& component, bool added);
    // The object stays where the rectangle had it.
    void ReleaseLink(const TransformLink& component);

    // Tells the world that a pose changed (World::transformRevision), so caches of world poses
    // (physics shapes) know to refresh.
    void Moved() const;

    GameObject& owner;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    glm::vec3 localPos{0.0f};
    glm::quat localRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScl{1.0f};
    // The component that owns the x and y of the local position; bound and released by the world.
    TransformLink* link = nullptr;
};

}  // namespace engine
