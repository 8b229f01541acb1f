/*
 * Sets GL's viewport and scissor together, because glClear ignores the viewport and is confined by
 * the scissor alone.
 */
#include "engine/render/gl/Viewport.h"

#include <epoxy/gl.h>

namespace engine::gl {

void Viewport::Apply() const {
    glViewport(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, width, height);
}

void Viewport::ClearColourAndDepth(const glm::vec4& colour) const {
    Apply();
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClearColor(colour.r, colour.g, colour.b, colour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Viewport::ClearDepth() const {
    Apply();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace engine::gl
