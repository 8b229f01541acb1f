/*
 * Tests boxes and spheres against each other and against rays. Penetrate chooses the test by the
 * two kinds; BoxInBox searches for a separating axis, keeps the shallowest one and asks
 * FaceContactPoint for the contact point. Normals point out of the second shape towards the first.
 * The projections rely on each box's axes being unit length and perpendicular.
 */
#include "engine/physics/WorldShape.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

constexpr float kParallel = 1e-6f;

Bounds OverlapOfBounds(const WorldShape& a, const WorldShape& b) {
    const Bounds x = a.bounds();
    const Bounds y = b.bounds();
    return {glm::max(x.min, y.min), glm::min(x.max, y.max)};
}

// Half the shadow of an oriented box on the unit axis `axis`.
float ProjectedRadius(const WorldShape& box, const glm::vec3& axis) {
    // Each half size counts by how far its axis leans along the given one. A box with half (1, 2,
    // 3) turned 45 degrees about z reaches (1 + 2) * 0.707 = 2.12 along x.
    return box.half.x * std::abs(glm::dot(box.axes[0], axis)) + box.half.y * std::abs(glm::dot(box.axes[1], axis)) +
           box.half.z * std::abs(glm::dot(box.axes[2], axis));
}

// Keeps the part of `polygon` where dot(p, normal) <= offset (Sutherland-Hodgman, one plane).
std::vector<glm::vec3> ClipBelow(const std::vector<glm::vec3>& polygon, const glm::vec3& normal, float offset) {
    std::vector<glm::vec3> out;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec3& p = polygon[i];
        const glm::vec3& q = polygon[(i + 1) % polygon.size()];
        // Signed distances from the plane, negative on the kept side. Their ratio places the
        // crossing on the edge: dp -1 and dq 3 give 0.25 of the way from p to q.
        const float dp = glm::dot(p, normal) - offset;
        const float dq = glm::dot(q, normal) - offset;
        if (dp <= 0.0f) out.push_back(p);
        // Only a strict crossing adds a point: a vertex on the plane is already kept as it is.
        if ((dp < 0.0f && dq > 0.0f) || (dp > 0.0f && dq < 0.0f)) out.push_back(p + (q - p) * (dp / (dp - dq)));
    }
    return out;
}

// The centre of the overlap of two boxes meeting face to face: the face of `incident` that looks
// at `reference` is clipped to the sides of the reference face (axis `k`, outward normal `n`), and
// the centroid of what lies under that face, lifted half way to it, is the point.
std::optional<glm::vec3> FaceContactPoint(const WorldShape& reference, int k, const glm::vec3& n,
                                          const WorldShape& incident) {
    // Finds the incident box's axis most nearly parallel to n; its two faces are the candidates
    // for the one meeting the reference.
    int j = 0;
    float best = -1.0f;
    for (int i = 0; i < 3; ++i) {
        const float d = std::abs(glm::dot(incident.axes[i], n));
        if (d > best) {
            best = d;
            j = i;
        }
    }
    // If that axis points along n, the face on its negative side is taken, because that is the one
    // facing back to the reference.
    const float sign = glm::dot(incident.axes[j], n) > 0.0f ? -1.0f : 1.0f;
    const glm::vec3 faceCenter = incident.center + incident.axes[j] * (sign * incident.half[j]);
    const glm::vec3 u = incident.axes[(j + 1) % 3] * incident.half[(j + 1) % 3];
    const glm::vec3 v = incident.axes[(j + 2) % 3] * incident.half[(j + 2) % 3];
    // The corners run round the face in order, since ClipBelow treats neighbouring entries as
    // edges and joins the last to the first.
    std::vector<glm::vec3> polygon{faceCenter + u + v, faceCenter - u + v, faceCenter - u - v, faceCenter + u - v};
    for (int side = 1; side <= 2 && !polygon.empty(); ++side) {
        const int m = (k + side) % 3;
        const glm::vec3& axis = reference.axes[m];
        // The second clip states the lower side with the axis negated. With c 5 and a half size of
        // 2, the two clips keep projections from 3 to 7.
        const float c = glm::dot(reference.center, axis);
        polygon = ClipBelow(polygon, axis, c + reference.half[m]);
        if (!polygon.empty()) polygon = ClipBelow(polygon, -axis, -c + reference.half[m]);
    }
    // This holds only when n is the reference's axis k or its opposite, as BoxInBox ensures.
    const float facePlane = glm::dot(reference.center, n) + reference.half[k];
    glm::vec3 sum(0.0f);
    int count = 0;
    for (const glm::vec3& p : polygon) {
        // The small tolerance keeps corners that lie in the face plane but come out slightly above
        // it through rounding.
        if (facePlane - glm::dot(p, n) >= -1e-4f) {
            sum += p;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    const glm::vec3 centroid = sum / static_cast<float>(count);
    // With the face plane at 1 and the centroid at 0.8 along n, the point ends up at 0.9.
    return centroid + n * ((facePlane - glm::dot(centroid, n)) * 0.5f);
}

std::optional<Penetration> BoxInBox(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 t = a.center - b.center;
    struct Axis {
        glm::vec3 direction;
        float overlap;
    };
    // Negative means a gap. Radii 1 and 0.5 with centres 1.2 apart along the axis overlap by 0.3.
    auto overlapOn = [&](const glm::vec3& axis) {
        return ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::abs(glm::dot(t, axis));
    };
    // Face axes: 0..2 of a, 3..5 of b.
    int bestFace = -1;
    Axis face{};
    for (int i = 0; i < 6; ++i) {
        const glm::vec3& axis = i < 3 ? a.axes[i] : b.axes[i - 3];
        const float overlap = overlapOn(axis);
        // One axis with a gap proves the boxes apart. An overlap of exactly 0 goes on, so touching
        // boxes still give a result.
        if (overlap < 0.0f) return std::nullopt;
        if (bestFace < 0 || overlap < face.overlap) {
            bestFace = i;
            face = {axis, overlap};
        }
    }
    // Edge axes; chosen only when clearly shallower, so that boxes lying on each other keep a
    // face normal and a steady contact.
    bool edge = false;
    Axis edgeAxis{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            glm::vec3 axis = glm::cross(a.axes[i], b.axes[j]);
            const float length = glm::length(axis);
            // Nearly parallel edges have a cross product close to zero, which cannot be normalised
            // into a useful direction.
            if (length < kParallel) continue;
            axis /= length;
            const float overlap = overlapOn(axis);
            if (overlap < 0.0f) return std::nullopt;
            // With a face overlap of 0.2, an edge axis must come below 0.189 to win. The gap test
            // above still applies to edge axes that cannot win.
            if (overlap < face.overlap * 0.95f - 1e-3f && (!edge || overlap < edgeAxis.overlap)) {
                edge = true;
                edgeAxis = {axis, overlap};
            }
        }
    }
    const Axis& chosen = edge ? edgeAxis : face;
    Penetration p;
    // An axis has no preferred sign; t runs from b to a, so this turns it to push a out of b.
    p.normal = glm::dot(t, chosen.direction) < 0.0f ? -chosen.direction : chosen.direction;
    p.depth = chosen.overlap;
    std::optional<glm::vec3> point;
    if (!edge && bestFace >= 3) {
        point = FaceContactPoint(b, bestFace - 3, p.normal, a);  // b's face, looking toward a
    } else if (!edge) {
        point = FaceContactPoint(a, bestFace, -p.normal, b);  // a's face, looking toward b
    }
    // An edge contact, or a face clipped away to nothing, takes the middle of the overlapping
    // bounds instead.
    p.point = point ? *point : OverlapOfBounds(a, b).center();
    return p;
}

std::optional<Penetration> SphereInBox(const WorldShape& sphere, const WorldShape& box) {
    const glm::vec3 d = sphere.center - box.center;
    glm::vec3 local(glm::dot(d, box.axes[0]), glm::dot(d, box.axes[1]), glm::dot(d, box.axes[2]));
    // In the box's own frame, clamping yields the box's closest point to the centre. If it changes
    // nothing, the centre is inside or on the surface, and there is no outward offset to take a
    // normal from.
    const glm::vec3 clamped = glm::clamp(local, -box.half, box.half);
    Penetration p;
    if (clamped == local) {
        // The centre is inside: out through the nearest face.
        int axis = 0;
        float room = box.half.x - std::abs(local.x);
        for (int i = 1; i < 3; ++i) {
            const float r = box.half[i] - std::abs(local[i]);
            if (r < room) {
                room = r;
                axis = i;
            }
        }
        const float sign = local[axis] < 0.0f ? -1.0f : 1.0f;
        p.normal = box.axes[axis] * sign;
        // The sphere must travel to the face and then clear it by its radius: radius 0.5 with 0.2
        // of room gives a depth of 0.7.
        p.depth = sphere.radius + room;
        glm::vec3 onFace = local;
        onFace[axis] = sign * box.half[axis];
        const glm::vec3 surface = box.center + box.axes[0] * onFace.x + box.axes[1] * onFace.y + box.axes[2] * onFace.z;
        p.point = (surface + (sphere.center - p.normal * sphere.radius)) * 0.5f;
        return p;
    }
    const glm::vec3 closest = box.center + box.axes[0] * clamped.x + box.axes[1] * clamped.y + box.axes[2] * clamped.z;
    const glm::vec3 away = sphere.center - closest;
    const float distance = glm::length(away);
    if (distance > sphere.radius) return std::nullopt;
    // A centre this close to the surface gives no reliable direction, so the box's second axis
    // stands in and no division by nearly zero takes place.
    p.normal = distance > kParallel ? away / distance : box.axes[1];
    p.depth = sphere.radius - distance;
    p.point = (closest + (sphere.center - p.normal * sphere.radius)) * 0.5f;
    return p;
}

std::optional<Penetration> SphereInSphere(const WorldShape& a, const WorldShape& b) {
    const glm::vec3 away = a.center - b.center;
    const float distance = glm::length(away);
    if (distance > a.radius + b.radius) return std::nullopt;
    Penetration p;
    // Centres that coincide have no direction between them, so up is used.
    p.normal = distance > kParallel ? away / distance : glm::vec3(0, 1, 0);
    p.depth = a.radius + b.radius - distance;
    // Midway between the two facing surface points. With unit spheres at x 1.5 and 0, those are
    // 0.5 and 1, giving 0.75 and a depth of 0.5.
    p.point = ((a.center - p.normal * a.radius) + (b.center + p.normal * b.radius)) * 0.5f;
    return p;
}

}  // namespace

// The axes keep their defaults, so the box is aligned with the world until they are set.
WorldShape WorldShape::Box(const glm::vec3& center, const glm::vec3& half) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.half = half;
    return s;
}

WorldShape WorldShape::Sphere(const glm::vec3& center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

Bounds WorldShape::bounds() const {
    if (kind == Kind::Sphere) return Bounds::FromCenterExtents(center, glm::vec3(radius));
    // The absolute values add up each axis's reach in x, y and z, giving the tightest
    // world-aligned box around a turned one.
    const glm::vec3 extents = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return Bounds::FromCenterExtents(center, extents);
}

float WorldShape::thickness() const {
    return kind == Kind::Sphere ? 2.0f * radius : 2.0f * std::min({half.x, half.y, half.z});
}

WorldShape WorldShape::MovedBy(const glm::vec3& offset) const {
    WorldShape s = *this;
    s.center += offset;
    return s;
}

WorldShape WorldShape::Inflated(float margin) const {
    WorldShape s = *this;
    // Both sizes grow whatever the kind, as each kind reads only its own.
    s.half += glm::vec3(margin);
    s.radius += margin;
    return s;
}

bool WorldShape::ContainsPoint(const glm::vec3& point) const {
    const glm::vec3 d = point - center;
    if (kind == Kind::Sphere) return glm::dot(d, d) <= radius * radius;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(glm::dot(d, axes[i])) > half[i]) return false;
    }
    return true;
}

std::optional<Penetration> Penetrate(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    if (a.kind == K::Box && b.kind == K::Box) return BoxInBox(a, b);
    if (a.kind == K::Sphere && b.kind == K::Sphere) return SphereInSphere(a, b);
    if (a.kind == K::Sphere) return SphereInBox(a, b);
    auto p = SphereInBox(b, a);
    // SphereInBox reports the way out for the sphere, but here the box is a. Only the normal
    // turns; depth and point are the same from either side.
    if (p) p->normal = -p->normal;
    return p;
}

std::optional<SurfaceHit> CastRay(const WorldShape& shape, const glm::vec3& origin, const glm::vec3& direction,
                                  float maxDistance) {
    if (shape.kind == WorldShape::Kind::Sphere) {
        // Solves t² + 2bt + c = 0, which needs a unit direction. From 5 units away, straight at a
        // sphere of radius 1, b is -5, c is 24, disc is 1 and t is 4.
        const glm::vec3 m = origin - shape.center;
        const float b = glm::dot(m, direction);
        const float c = glm::dot(m, m) - shape.radius * shape.radius;
        if (c <= 0.0f || b > 0.0f) return std::nullopt;  // inside, or pointing away
        const float disc = b * b - c;
        if (disc < 0.0f) return std::nullopt;
        const float t = -b - std::sqrt(disc);
        if (t > maxDistance) return std::nullopt;
        return SurfaceHit{t, glm::normalize(origin + direction * t - shape.center)};
    }
    // Each axis narrows the stretch of the ray that lies between its two faces. The ray meets the
    // box only if some stretch is left after all three.
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    glm::vec3 normal(0.0f);
    const glm::vec3 m = origin - shape.center;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(m, shape.axes[i]);
        const float d = glm::dot(direction, shape.axes[i]);
        // A ray parallel to these faces is either outside them for its whole length or not limited
        // by them, and dividing by d would be useless.
        if (std::abs(d) < 1e-12f) {
            if (std::abs(o) > shape.half[i]) return std::nullopt;
            continue;
        }
        float t1 = (-shape.half[i] - o) / d;
        float t2 = (shape.half[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            // The last axis to be entered is where the ray meets the box; the sign makes the
            // normal face against the ray.
            normal = shape.axes[i] * (d > 0.0f ? -1.0f : 1.0f);
        }
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    // An entry at or before 0 means that the ray starts inside or on the box, or that the box lies
    // behind it.
    if (enter <= 0.0f || enter > maxDistance) return std::nullopt;
    return SurfaceHit{enter, normal};
}

}  // namespace engine
