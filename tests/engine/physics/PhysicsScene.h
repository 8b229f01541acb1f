#pragma once
// Small scenes for the physics tests: boxes and spheres made in a few words, a component that
// writes down every contact hook it gets, and a driver whose frames are exactly one fixed step.

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/FrameDriver.h"

#include <string>
#include <vector>

namespace qv::test {

// Writes "<label>.<Hook>(<other object's name>)" into a shared log and keeps the last collision.
class ContactLog final : public engine::ComponentOf<ContactLog> {
public:
    ContactLog(std::vector<std::string>& log, std::string label) : log(&log), label(std::move(label)) {}

    std::vector<engine::ContactPoint> lastContacts;
    glm::vec3 lastRelativeVelocity{0.0f};

protected:
    void OnTriggerEnter(engine::Collider& other) override { Write("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Write("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        lastContacts = c.contacts();
        lastRelativeVelocity = c.relativeVelocity();
        Write("CollisionEnter", c.collider());
    }
    void OnCollisionExit(const engine::Collision& c) override { Write("CollisionExit", c.collider()); }

private:
    void Write(const char* hook, const engine::Collider& other) {
        log->push_back(label + "." + hook + "(" + other.gameObject().name() + ")");
    }

    std::vector<std::string>* log;
    std::string label;
};

class PhysicsScene {
public:
    PhysicsScene() { driver.SetFrameSeconds(0.02); }  // one frame, one fixed step

    engine::World& world() { return driver.world(); }
    engine::Physics& physics() { return world().AddService<engine::Physics>(); }
    void Step(int frames = 1) { driver.StepFrames(frames); }

    // A box collider on a new object at `position`, its unit box scaled to `size`.
    engine::BoxCollider& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                             engine::Transform* parent = nullptr) {
        engine::GameObject& object = world().CreateObject(name, parent);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(size);
        return object.AddComponent<engine::BoxCollider>();
    }
    engine::SphereCollider& Sphere(const std::string& name, const glm::vec3& position, float radius) {
        engine::GameObject& object = world().CreateObject(name);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(glm::vec3(2.0f * radius));
        return object.AddComponent<engine::SphereCollider>();
    }
    // The hero's build: a body on the root, its collider on a child scaled 1.2 x 3 x 1, centred
    // 1.5 above the root (the feet).
    engine::Rigidbody& Hero(const glm::vec3& feet) {
        engine::GameObject& hero = world().CreateObject("hero");
        hero.transform().SetPosition(feet);
        engine::Rigidbody& body = hero.AddComponent<engine::Rigidbody>();
        Box("heroCollider", feet + glm::vec3(0, 1.5f, 0), {1.2f, 3.0f, 1.0f}, &hero.transform());
        return body;
    }
    ContactLog& Log(engine::Component& on, const std::string& label) {
        return on.gameObject().AddComponent<ContactLog>(log, label);
    }

    std::vector<std::string> log;
    FrameDriver driver;
};

}  // namespace qv::test
