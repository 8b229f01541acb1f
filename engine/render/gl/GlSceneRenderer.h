#pragma once
// The window's scene renderer: draws what FrameDescription says, camera by camera in depth order,
// each camera followed by the canvases bound to it, then the canvases drawn after every camera,
// then the freeze overlay when one is showing. Installed by the front end through
// RenderService::SetRenderer; needs the window's GL context current whenever it draws.
//
// Per camera: its pixel rectangle of the drawable (world.screen() is the drawable's size) and its
// clear flags (Skybox clears to the sky material's colour, or the background colour without one;
// SolidColor to the background colour; DepthOnly clears depth; Nothing keeps all). Then, in the
// mesh pass with the scene's fog, ambient light and curved-world bend:
//   1. opaque renderers (material colour times vertex colours, the material's texture, lightmaps);
//   2. blob shadows, dark unlit discs on their ground height;
//   3. see-through renderers (material alpha below 1), far to near;
//   4. particles, unlit camera-facing squares (see GlSceneRenderer_Particles.cpp).
// GPU meshes are kept per mesh description and let go of once the description is gone.
//
// A canvas: its graphics in order over the whole drawable, and each run of its models (renderers
// below it with no graphic between them) at its place among them (see GlSceneRenderer_Ui.cpp).
//
// Lightmaps are kept simple: an entry's colour texture is looked up by name like a sprite (in the
// generated sprites folder); its colour, read at the renderer's scale-offset, replaces the
// directional and ambient light. A lightmap that is not there is logged once and the mesh is lit
// by the directional light instead.

#include "engine/render/FrameDescription.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/FontLibrary.h"
#include "engine/render/gl/MeshPass.h"
#include "engine/render/gl/QuadPass.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/TextDrawer.h"
#include "engine/render/gl/TextureLibrary.h"
#include "engine/render/gl/UiPass.h"
#include "engine/render/gl/ViewCuller.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Mesh;
}

namespace engine::gl {

struct GlSceneRendererOptions final {
    // The font list (assets/lang/fonts.json).
    std::filesystem::path fontsJson;
    // The generated sprites (<generated>/sprites), each <name>.png.
    std::filesystem::path spritesFolder;
};

// One particle as drawn: where, how big, what colour.
struct ParticleBillboard final {
    glm::vec3 position{0.0f};
    float size = 1.0f;
    glm::vec4 colour{1.0f};
};

class GlSceneRenderer final : public SceneRenderer {
public:
    // Null with `error` when the shaders do not build. Needs a current GL context.
    static std::unique_ptr<GlSceneRenderer> Create(const GlSceneRendererOptions& options, std::string& error);
    ~GlSceneRenderer() override;

    void Draw(World& world) override;

    // The particles a system shows now: a pure function of its settings, its transform and its
    // time, so the same frame draws the same particles. At most kMaxParticlesDrawn per system.
    static std::vector<ParticleBillboard> Billboards(const ParticleSystem& system);
    static constexpr int kMaxParticlesDrawn = 256;

    std::size_t cachedMeshCount() const { return meshes.size(); }
    // GL draw calls of the mesh pass in the last view drawn.
    int lastMeshDrawCalls() const { return sceneDrawCalls; }
    // GL draw calls of the canvases' models in the last frame.
    int lastUiModelDrawCalls() const { return uiModelDrawCalls; }
    // Pixels the canvases' quads covered in the last frame (see QuadPass::pixelsCovered).
    std::int64_t lastUiPixelsCovered() const { return uiPixelsCovered; }
    // GL draw calls the canvases' quads took in the last frame.
    std::int64_t lastUiQuadCalls() const { return uiQuadCalls; }
    // Renderers left out of the last view drawn because they could not show in it.
    int lastMeshesCulled() const { return culled; }
    // Off: every visible renderer is drawn on its own in scene order, nothing culled or grouped
    // (the plain path the grouped one must match pixel for pixel).
    void SetGrouping(bool on) { grouping = on; }
    TextureLibrary& textureLibrary() { return *textures; }

private:
    GlSceneRenderer() = default;

    struct CachedMesh {
        std::weak_ptr<const Mesh> source;
        std::unique_ptr<GpuMesh> gpu;
    };
    // A renderer as the mesh pass draws it.
    struct PlacedMesh {
        const GpuMesh* mesh = nullptr;
        glm::mat4 model{1.0f};
        MeshSurface surface;
        float distance = 0.0f;  // of its origin ahead of the camera
    };
    // A camera's renderers that may show, sorted into the order they are drawn in.
    struct ViewMeshes {
        // Opaque everywhere (nothing shows through any pixel): the order among them changes no
        // pixel, so they are grouped by mesh and surface to share draw calls.
        std::vector<PlacedMesh> opaque;
        // Opaque by their material, but a texture or vertex colour lets something show through
        // here and there: what shows depends on what was drawn before, so they keep scene order.
        std::vector<PlacedMesh> inOrder;
        // Material alpha below 1: far to near.
        std::vector<PlacedMesh> seeThrough;
    };

    void DrawView(World& world, const CameraDrawList& view, const FrameDescription& frame);
    void ClearView(World& world, const Camera& camera) const;
    // The colour a camera clears its rectangle to; none when it keeps what is there.
    static std::optional<glm::vec4> ClearColourOf(World& world, const Camera& camera);
    MeshPassFrame PassFrameFor(World& world, const Camera& camera, const FrameDescription& frame) const;
    ViewMeshes SortViewMeshes(const CameraDrawList& view, const FrameDescription& frame, const ViewCuller& culler);
    PlacedMesh Place(const MeshRenderer& renderer, const FrameDescription& frame);
    void DrawPlaced(const std::vector<PlacedMesh>& placed);
    void DrawShadows(const std::vector<BlobShadow*>& shadows);
    void DrawParticles(const Camera& camera, const std::vector<ParticleSystem*>& systems);
    void DrawCanvases(World& world, const std::vector<CanvasDrawList>& canvases, const FrameDescription& frame);
    void DrawCanvas(World& world, const CanvasDrawList& canvas, const FrameDescription& frame);
    // Models drawn together, over what is there; their faces hide one another.
    void DrawUiModels(World& world, const CanvasDrawList& canvas, std::span<const UiModel> run, const FrameDescription& frame);
    MeshPassFrame UiModelFrame(World& world, const Camera* camera) const;
    void DrawOverlay(World& world);
    const GpuMesh* MeshFor(const std::shared_ptr<const Mesh>& mesh);
    void ForgetGoneMeshes();

    std::unique_ptr<MeshPass> meshPass;
    std::unique_ptr<QuadPass> quadPass;
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<TextCache> textCache;
    std::unique_ptr<TextDrawer> textDrawer;
    std::unique_ptr<TextureLibrary> textures;
    std::unique_ptr<UiPass> uiPass;
    std::unique_ptr<GpuMesh> disc;       // blob shadows: a flat disc of radius 1 facing up
    std::unique_ptr<GpuMesh> billboard;  // particles: a unit square facing the camera
    std::map<const Mesh*, CachedMesh> meshes;
    std::int64_t framesDrawn = 0;
    bool grouping = true;
    int culled = 0;
    int sceneDrawCalls = 0;
    int uiModelDrawCalls = 0;
    std::int64_t uiPixelsCovered = 0;
    std::int64_t uiQuadCalls = 0;
};

}  // namespace engine::gl
