/*
 * Draws a world through OpenGL passes. Draw turns the world into a FrameDescription, then handles
 * each camera view in turn: DrawView clears its rectangle, sorts its meshes and draws them with
 * shadows and particles, and the view's canvases follow. The remaining canvases and the freeze
 * overlay come last, on top. GPU meshes are cached by the address of their description and looked
 * up while sorting, so the sorted lists hold plain pointers that serve just for the view being
 * drawn.
 */
#include "engine/render/gl/GlSceneRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/Viewport.h"
#include "engine/ui/FreezeOverlay.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>

namespace engine::gl {

namespace {

// How often gone mesh descriptions are looked for, in frames.
constexpr std::int64_t kMeshSweepFrames = 120;
// Lifts a blob shadow off its ground so that it does not flicker against the road's own faces.
constexpr float kShadowLift = 0.02f;

// Rounds the edges and takes the size from them, so that cameras side by side neither overlap nor
// leave a gap. For x 100.5 and width 100.5 the edges become 101 and 201, giving a width of 100;
// rounding the width by itself would give 101 and reach one pixel too far.
Viewport ViewportOf(const Camera& camera) {
    const PixelRect r = camera.pixelRect();
    const int x = static_cast<int>(std::lround(r.x));
    const int y = static_cast<int>(std::lround(r.y));
    return {x, y, static_cast<int>(std::lround(r.x + r.width)) - x, static_cast<int>(std::lround(r.y + r.height)) - y};
}

glm::vec4 Opaque(glm::vec4 colour) {
    colour.a = 1.0f;
    return colour;
}

}  // namespace

// Returns null when the mesh or quad pass can't be made, with `error` handed to the pass to fill.
// Fonts are different: a failed load still gives a library, so the renderer starts and just lacks
// text. The order matters, as the later objects are constructed from references to the earlier
// ones.
std::unique_ptr<GlSceneRenderer> GlSceneRenderer::Create(const GlSceneRendererOptions& options, std::string& error) {
    std::unique_ptr<GlSceneRenderer> renderer(new GlSceneRenderer());
    renderer->meshPass = MeshPass::Create(error);
    if (!renderer->meshPass) return nullptr;
    renderer->quadPass = QuadPass::Create(error);
    if (!renderer->quadPass) return nullptr;
    renderer->fonts = FontLibrary::Load(options.fontsJson);
    renderer->textCache = std::make_unique<TextCache>(*renderer->fonts);
    renderer->textDrawer = std::make_unique<TextDrawer>(*renderer->textCache);
    renderer->textures = std::make_unique<TextureLibrary>(options.spritesFolder);
    renderer->uiPass = std::make_unique<UiPass>(*renderer->quadPass, *renderer->textDrawer, *renderer->textures);
    renderer->disc = GpuMesh::FromMesh(*Mesh::Cylinder(1.0f, 0.0f, 24));
    renderer->billboard = GpuMesh::FromMesh(*Mesh::Quad());
    return renderer;
}

GlSceneRenderer::~GlSceneRenderer() = default;

void GlSceneRenderer::Draw(World& world) {
    ++framesDrawn;
    // The counter is raised first, so the first sweep comes on frame 120 and not on the very first
    // frame.
    if (framesDrawn % kMeshSweepFrames == 0) {
        ForgetGoneMeshes();
        textures->DropUnusedPictures();
    }
    const FrameDescription frame = FrameDescription::Describe(world);
    uiModelDrawCalls = 0;
    quadPass->ResetCounts();
    for (const CameraDrawList& view : frame.views) {
        DrawView(world, view, frame);
        DrawCanvases(world, view.canvases, frame);
    }
    DrawCanvases(world, frame.lastCanvases, frame);
    // Read before the overlay is drawn, since it uses the same quad pass and would otherwise be
    // counted as UI.
    uiPixelsCovered = quadPass->pixelsCovered();
    uiQuadCalls = quadPass->calls();
    DrawOverlay(world);
    const glm::ivec2 whole(world.screen().width, world.screen().height);
    // Views set their own viewports; this leaves the whole window selected for whatever draws
    // next.
    Viewport{0, 0, whole.x, whole.y}.Apply();
}

// The colour a camera clears to, or nothing when it keeps the colours already there. A sky is
// drawn as the flat colour of its material, and without settings or a sky material the camera's
// background stands in. Alpha is forced to 1.
std::optional<glm::vec4> GlSceneRenderer::ClearColourOf(World& world, const Camera& camera) {
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox: {
            const RenderSettings* settings = RenderSettings::Find(world);
            return Opaque(settings && settings->skybox ? settings->skybox->color : camera.backgroundColor);
        }
        case CameraClearFlags::SolidColor:
            return Opaque(camera.backgroundColor);
        case CameraClearFlags::DepthOnly:
        case CameraClearFlags::Nothing:
            return std::nullopt;
    }
    // Reached only if the flags hold a value outside the enumeration.
    return std::nullopt;
}

void GlSceneRenderer::ClearView(World& world, const Camera& camera) const {
    const Viewport viewport = ViewportOf(camera);
    if (const std::optional<glm::vec4> colour = ClearColourOf(world, camera)) {
        viewport.ClearColourAndDepth(*colour);
    } else if (camera.clearFlags == CameraClearFlags::DepthOnly) {
        viewport.ClearDepth();
    } else {
        // Even a camera that clears nothing needs its viewport set, or its meshes would land in
        // the previous view's rectangle.
        viewport.Apply();
    }
}

MeshPassFrame GlSceneRenderer::PassFrameFor(World& world, const Camera& camera, const FrameDescription& frame) const {
    MeshPassFrame pass;
    // The world is left-handed with the road running along +z: the sun stands above and behind
    // the camera, a little to the right, so the faces a chasing camera sees are lit.
    pass.light.direction = {-0.3f, -1.0f, 0.5f};
    pass.clockwiseFront = true;
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    // When the world has no settings, the pass keeps its own default ambient light.
    if (const RenderSettings* settings = RenderSettings::Find(world)) {
        pass.light.ambient = glm::vec3(settings->ambientLight);
    }
    pass.fog.enabled = frame.fog.enabled;
    pass.fog.start = frame.fog.startDistance;
    pass.fog.end = frame.fog.endDistance;
    pass.fog.colour = glm::vec3(frame.fog.color);
    pass.curve = {frame.bend.bendX, frame.bend.bendY, frame.bend.biasX, frame.bend.biasY};
    return pass;
}

// Solid meshes go first so that the blended shadows, see-through meshes and particles have
// something behind them to blend with.
void GlSceneRenderer::DrawView(World& world, const CameraDrawList& view, const FrameDescription& frame) {
    const Camera& camera = *view.camera;
    const Viewport viewport = ViewportOf(camera);
    // A camera whose rectangle rounds to nothing is skipped before it can clear or draw.
    if (viewport.width <= 0 || viewport.height <= 0) return;
    ClearView(world, camera);
    const MeshPassFrame pass = PassFrameFor(world, camera, frame);
    const std::optional<glm::vec4> cleared = ClearColourOf(world, camera);
    // The comparison is exact, and a view that clears no colour never counts as cleared to fog. It
    // matters to the culler because a mesh wholly in fog is indistinguishable from a backdrop of
    // the same colour.
    const bool clearedToFog = cleared && glm::vec3(*cleared) == pass.fog.colour;
    meshPass->SetMerging(grouping);
    meshPass->Begin(pass);
    const ViewMeshes meshes = SortViewMeshes(view, frame, ViewCuller(pass, clearedToFog));
    DrawPlaced(meshes.opaque);
    DrawPlaced(meshes.inOrder);
    DrawShadows(view.shadows);
    DrawPlaced(meshes.seeThrough);
    DrawParticles(camera, view.particles);
    meshPass->End();
    sceneDrawCalls = meshPass->lastDrawCalls();
}

// Sorts a view's renderers into three lists: opaque ones that may be reordered freely, ones that
// must keep the view's order, and see-through ones. With `grouping` off nothing is culled and the
// opaque list stays empty, so all but the see-through meshes are drawn in the view's order.
GlSceneRenderer::ViewMeshes GlSceneRenderer::SortViewMeshes(const CameraDrawList& view, const FrameDescription& frame,
                                                            const ViewCuller& culler) {
    const glm::vec3 eye = view.camera->transform().position();
    const glm::vec3 forward = view.camera->transform().rotation() * glm::vec3(0, 0, 1);
    ViewMeshes meshes;
    culled = 0;
    for (const MeshRenderer* renderer : view.renderers) {
        PlacedMesh placed = Place(*renderer, frame);
        if (!placed.mesh) continue;
        if (grouping && !culler.MayShow(placed.model, placed.mesh->boundsMin(), placed.mesh->boundsMax())) {
            ++culled;
            continue;
        }
        const std::shared_ptr<Material>& material = renderer->sharedMaterial();
        // Depth along the viewing direction, not straight-line distance: from the origin looking
        // along +z, a mesh at (3, 0, 10) has distance 10. It is measured to the object's position,
        // not to its nearest face.
        placed.distance = glm::dot(renderer->transform().position() - eye, forward);
        if (material && material->color.a < 1.0f) {
            meshes.seeThrough.push_back(std::move(placed));
            continue;
        }
        const MeshSurface& surface = placed.surface;
        // A solid material colour is not enough, because the texture or the mesh's own colours may
        // still have alpha. Such a mesh goes to `inOrder`, where what lies behind it can depend on
        // the drawing order.
        const bool opaqueEverywhere = surface.tint.a >= 1.0f && placed.mesh->opaqueColours() &&
                                      (!surface.texture || surface.texture->opaque());
        (grouping && opaqueEverywhere ? meshes.opaque : meshes.inOrder).push_back(std::move(placed));
    }
    // Grouped by what a draw call binds; near to far within a group, so that the depth test
    // turns away the hidden parts of farther meshes before they are shaded.
    const auto key = [](const PlacedMesh& p) {
        // The addresses serve only to bring equal textures, lightmaps and meshes together; which
        // group comes first carries no meaning. Distance is last, so it decides only between
        // meshes that agree on all three.
        return std::tuple(reinterpret_cast<std::uintptr_t>(p.surface.texture), reinterpret_cast<std::uintptr_t>(p.surface.lightmap),
                          reinterpret_cast<std::uintptr_t>(p.mesh), p.distance);
    };
    std::stable_sort(meshes.opaque.begin(), meshes.opaque.end(),
                     [&](const PlacedMesh& a, const PlacedMesh& b) { return key(a) < key(b); });
    // Far to near, since blending needs what is behind to be drawn already. Equal distances keep
    // the view's order, which stops them from swapping between frames.
    std::stable_sort(meshes.seeThrough.begin(), meshes.seeThrough.end(),
                     [](const PlacedMesh& a, const PlacedMesh& b) { return a.distance > b.distance; });
    return meshes;
}

// Gathers what one draw needs: GPU mesh, matrix and surface. A renderer without a mesh comes back
// with a null `mesh`, which the caller must check before using the rest.
GlSceneRenderer::PlacedMesh GlSceneRenderer::Place(const MeshRenderer& renderer, const FrameDescription& frame) {
    PlacedMesh placed;
    placed.mesh = MeshFor(renderer.mesh);
    if (!placed.mesh) return placed;
    placed.model = renderer.transform().localToWorldMatrix();
    MeshSurface& surface = placed.surface;
    if (const std::shared_ptr<Material>& material = renderer.sharedMaterial()) {
        surface.tint = material->color;
        if (!material->textureName.empty()) {
            surface.texture = textures->Named(material->textureName);
            surface.textureScaleOffset = {material->textureScale, material->textureOffset};
        }
    }
    const int index = renderer.lightmapIndex;
    // An index outside the set, such as -1 or 4 with four lightmaps, or an entry without a colour
    // picture leaves the surface without a lightmap.
    if (index >= 0 && index < static_cast<int>(frame.lightmaps.size()) && !frame.lightmaps[static_cast<std::size_t>(index)].color.empty()) {
        surface.lightmap = textures->Named(frame.lightmaps[static_cast<std::size_t>(index)].color);
        surface.lightmapScaleOffset = renderer.lightmapScaleOffset;
    }
    return placed;
}

void GlSceneRenderer::DrawPlaced(const std::vector<PlacedMesh>& placed) {
    for (const PlacedMesh& p : placed) meshPass->Draw(*p.mesh, p.model, p.surface);
}

void GlSceneRenderer::DrawShadows(const std::vector<BlobShadow*>& shadows) {
    for (const BlobShadow* shadow : shadows) {
        const glm::vec3 at = shadow->transform().position();
        // The disc lies at the ground height given by the shadow and takes just x and z from the
        // object, so it stays down when the object jumps. Radius 0.5 on ground at 2 gives a disc
        // one unit across at height 2.02.
        const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), {at.x, shadow->groundHeight + kShadowLift, at.z}),
                                           glm::vec3(shadow->radius, 1.0f, shadow->radius));
        MeshSurface surface;
        surface.tint = {0.0f, 0.0f, 0.0f, std::clamp(shadow->opacity, 0.0f, 1.0f)};
        surface.unlit = true;
        meshPass->Draw(*disc, model, surface);
    }
}

void GlSceneRenderer::DrawParticles(const Camera& camera, const std::vector<ParticleSystem*>& systems) {
    // Billboards take the camera's rotation, so one matrix serves all particles of the view.
    const glm::mat4 facing = glm::mat4_cast(camera.transform().rotation());
    for (const ParticleSystem* system : systems) {
        for (const ParticleBillboard& p : Billboards(*system)) {
            // Applied from right to left: the quad is sized, turned to the camera, then moved into
            // place. Another order would swing or scale the position too.
            const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), p.position) * facing, glm::vec3(p.size));
            MeshSurface surface;
            surface.tint = p.colour;
            surface.unlit = true;
            meshPass->Draw(*billboard, model, surface);
        }
    }
}

// Works in window pixels over all views. The dimming, the text, the button and its label are drawn
// in that order, as later quads cover earlier ones.
void GlSceneRenderer::DrawOverlay(World& world) {
    const FreezeOverlay* overlay = world.GetService<FreezeOverlay>();
    if (!overlay || !overlay->showing()) return;
    const float w = static_cast<float>(world.screen().width), h = static_cast<float>(world.screen().height);
    quadPass->Begin({0, 0, world.screen().width, world.screen().height});
    // The frozen frame stays visible, dimmed, under the overlay.
    quadPass->Draw(QuadDraw::Rect(0, 0, w, h, {0.0f, 0.0f, 0.0f, 0.72f}));
    TextRequest request;
    request.pixelSize = overlay->TextPixelSize();
    request.align = TextAlign::Centre;
    const Rect textRect = overlay->TextRect();
    request.text = overlay->text();
    textDrawer->Draw(*quadPass, request, {textRect.min.x, textRect.min.y, textRect.size.x, textRect.size.y});
    const Rect button = overlay->SkipButtonRect();
    quadPass->Draw(QuadDraw::Rect(button.min.x, button.min.y, button.size.x, button.size.y, {0.95f, 0.75f, 0.15f, 1.0f}));
    // The request is reused, so the label keeps the size and centring of the main text and changes
    // only its words and colour.
    request.text = overlay->skipLabel();
    request.colour = {20, 20, 20, 255};
    textDrawer->Draw(*quadPass, request, {button.min.x, button.min.y, button.size.x, button.size.y});
    quadPass->End();
}

// Uploads a mesh on first use and returns the same GPU copy from then on. The cache holds its
// source weakly, so it does not keep descriptions alive.
const GpuMesh* GlSceneRenderer::MeshFor(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh) return nullptr;
    auto it = meshes.find(mesh.get());
    // A new description may live where a gone one did.
    if (it != meshes.end() && it->second.source.expired()) {
        meshes.erase(it);
        it = meshes.end();
    }
    if (it == meshes.end()) it = meshes.emplace(mesh.get(), CachedMesh{mesh, GpuMesh::FromMesh(*mesh)}).first;
    return it->second.gpu.get();
}

// MeshFor notices a gone description only if its address is asked for again; this sweep frees the
// GPU copies of the others.
void GlSceneRenderer::ForgetGoneMeshes() {
    std::erase_if(meshes, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine::gl
