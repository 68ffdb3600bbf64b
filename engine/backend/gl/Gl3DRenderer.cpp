/*
 * Draws a frame's 3-D into whatever framebuffer is bound: terrain chunks from stored meshes, then
 * quads streamed through one vertex buffer and drawn run by run. Create must succeed before
 * anything is drawn, and Destroy needs the same GL context still current. Draw fixes the order:
 * terrain, upload, per-frame uniforms, then sky, water and the remaining runs. Uniforms belong to
 * a program, so shared values are written to both quad programs.
 */
#include "engine/backend/gl/Gl3DRenderer.h"

#include <cstddef>
#include <epoxy/gl.h>
#include <string>
#include <utility>

#include "engine/backend/gl/Gl3DShaders.h"
#include "engine/backend/gl/GlPrograms.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A sampler bound to a unit overrides the filter and wrap settings of the texture there, so one
// picture can be tiled in one run and clamped in the next.
GLuint MakeSampler(GLint wrapS, GLint wrapT, GLint minFilter) {
    GLuint s = 0;
    glGenSamplers(1, &s);
    // Bilinear: on a software rasteriser the cheapest filter that still looks smooth.
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrapS);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrapT);
    return s;
}

GLuint Pixel(const uint8_t rgba[4]) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return t;
}

void Matrix(int location, const float* m) {
    glUniformMatrix4fv(location, 1, GL_FALSE, m);
}

} // namespace

// Builds one terrain variant. GLSL wants #version ahead of everything else, so it is put in front
// here with the optional define after it, and the shared body carries neither. On failure p.id is
// 0.
bool Gl3DRenderer::LinkTerrain(TerrainProgram& p, bool shadows, Log& log) {
    const std::string fragment = std::string("#version 330 core\n") + (shadows ? "#define SHADOWS\n" : "") +
                                 gl3d::kTerrainFragmentBody;
    p.id = LinkProgram(gl3d::kTerrainVertex, fragment.c_str(), log);
    if (!p.id) return false;
    const auto t = [id = p.id](const char* name) { return glGetUniformLocation(id, name); };
    // Filled by position: the names must stay in the order TerrainUniforms declares its fields, or
    // values land silently in the wrong uniform.
    p.u = {t("uViewProj"),   t("uView"),     t("uExtent"),      t("uDetailRepeat"),
           t("uLightCount"), t("uLightDir"), t("uLightColour"), t("uAmbient"),
           t("uDiffuse"),    t("uEmissive"), t("uLit"),         t("uDetailStrength"),
           t("uLightScale"), t("uFogOn"),    t("uFogColour"),   t("uFogRange")};
    // glUniform writes to the program in use. The units match the texture order in DrawTerrain.
    // Without SHADOWS nothing reads uShadows, so its location is -1, which GL ignores.
    glUseProgram(p.id);
    glUniform1i(t("uColourMap"), 0);
    glUniform1i(t("uDetail"), 1);
    glUniform1i(t("uShadows"), 2);
    return true;
}

// A failed link is undone through Destroy, which skips names that are still 0. The attribute
// layout set up below must match the locations in kQuadVertex.
bool Gl3DRenderer::Create(Log& log) {
    const std::string plain = std::string("#version 330 core\n") + gl3d::kQuadFragmentBody;
    const std::string tested =
        std::string("#version 330 core\n#define ALPHA_TEST\n") + gl3d::kQuadFragmentBody;
    quadProgram_ = LinkProgram(gl3d::kQuadVertex, plain.c_str(), log);
    testedProgram_ = LinkProgram(gl3d::kQuadVertex, tested.c_str(), log);
    if (!quadProgram_ || !testedProgram_ || !LinkTerrain(terrain_, false, log) ||
        !LinkTerrain(shadowedTerrain_, true, log)) {
        Destroy();
        return false;
    }
    for (auto [program, u] : {std::pair{quadProgram_, &qu_}, std::pair{testedProgram_, &tq_}}) {
        const auto q = [p = program](const char* name) { return glGetUniformLocation(p, name); };
        *u = {q("uViewProj"), q("uView"), q("uAtFar"), q("uFogColour"), q("uFogRange")};
        glUseProgram(program);
        glUniform1i(q("uTexture"), 0);
    }

    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    const GLsizei stride = sizeof(Vertex3D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex3D, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex3D, u)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: 255 reaches the shader as 1.0 and 128 as about 0.502. The alpha reference
    // in extra is scaled the same way.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex3D, rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex3D, extra)));
    glBindVertexArray(0);

    clampSampler_ = MakeSampler(GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE, GL_LINEAR);
    // Tiled pictures (detail, water) shrink to a few pixels per tile far away: there one mip level, still
    // sampled bilinearly, reads far less memory and does not shimmer.
    repeatSampler_ = MakeSampler(GL_REPEAT, GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST);
    repeatUSampler_ = MakeSampler(GL_REPEAT, GL_CLAMP_TO_EDGE, GL_LINEAR);
    // The ground's detail tiles: mip levels cost a level choice per pixel, and where the tiles shrink the
    // fog and the colour map decide what shows.
    detailSampler_ = MakeSampler(GL_REPEAT, GL_REPEAT, GL_LINEAR);
    const uint8_t white[4] = {255, 255, 255, 255}, clear[4] = {0, 0, 0, 0};
    white_ = Pixel(white);
    clear_ = Pixel(clear);
    return true;
}

// Sets the names back to 0, so a second call deletes nothing, Draw returns at once and Create can
// start again. nextMesh_ keeps counting, so an id from before does not name a later mesh.
void Gl3DRenderer::Destroy() {
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    meshes_.clear();
    if (quadVbo_) glDeleteBuffers(1, &quadVbo_);
    if (quadVao_) glDeleteVertexArrays(1, &quadVao_);
    for (GLuint* s : {&clampSampler_, &repeatSampler_, &repeatUSampler_, &detailSampler_})
        if (*s) glDeleteSamplers(1, s);
    for (GLuint* t : {&white_, &clear_})
        if (*t) glDeleteTextures(1, t);
    if (quadProgram_) glDeleteProgram(quadProgram_);
    if (testedProgram_) glDeleteProgram(testedProgram_);
    for (TerrainProgram* p : {&terrain_, &shadowedTerrain_})
        if (p->id) glDeleteProgram(p->id);
    terrain_ = shadowedTerrain_ = TerrainProgram{};
    quadProgram_ = testedProgram_ = quadVao_ = quadVbo_ = 0;
    clampSampler_ = repeatSampler_ = repeatUSampler_ = detailSampler_ = white_ = clear_ = 0;
    quadCapacity_ = 0;
}

// Copies the mesh into GL buffers; the caller's arrays are not needed afterwards. Returns 0, an id
// no mesh starts with, for null arrays or counts below 1. The vertex array records the index
// buffer binding, so it is bound first and unbound last.
uint32_t Gl3DRenderer::CreateTerrainMesh(const TerrainVertex* vertices, int vertexCount,
                                         const uint32_t* indices, int indexCount) {
    if (!vertices || !indices || vertexCount <= 0 || indexCount <= 0) return 0;
    Mesh m;
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(vertexCount) * static_cast<GLsizeiptr>(sizeof(TerrainVertex)),
                 vertices, GL_STATIC_DRAW);
    glGenBuffers(1, &m.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount) * 4, indices, GL_STATIC_DRAW);
    const GLsizei stride = sizeof(TerrainVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(TerrainVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(TerrainVertex, nx)));
    glBindVertexArray(0);
    const uint32_t id = nextMesh_++;
    meshes_[id] = m;
    return id;
}

void Gl3DRenderer::DestroyTerrainMesh(uint32_t mesh) {
    auto it = meshes_.find(mesh);
    if (it == meshes_.end()) return;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    meshes_.erase(it);
}

uint32_t Gl3DRenderer::Sampler(Sampling s) const {
    switch (s) {
    case Sampling::Repeat:
        return repeatSampler_;
    case Sampling::RepeatU:
        return repeatUSampler_;
    case Sampling::Clamp:
        break;
    }
    return clampSampler_;
}

// Needs frame.terrain to be set; an unknown mesh id or no chunks draws nothing. Leaves blending
// off and a sampler on unit 0: DrawRuns sets its own, and Draw finally unbinds it.
void Gl3DRenderer::DrawTerrain(const Frame3D& frame, const float* viewProj) {
    const TerrainDraw& t = *frame.terrain;
    auto it = meshes_.find(t.mesh);
    if (it == meshes_.end() || t.chunks <= 0) return;
    const TerrainProgram& program = t.shadows ? shadowedTerrain_ : terrain_;
    const TerrainUniforms& u = program.u;
    glUseProgram(program.id);
    Matrix(u.viewProj, viewProj);
    Matrix(u.view, frame.view);
    glUniform2f(u.extent, t.extentX, t.extentZ);
    glUniform1f(u.detailRepeat, t.detailRepeat);
    // Room for the shader's eight lights, three floats each; light 2 fills entries 6 to 8. Further
    // lights are dropped, and unused entries go out as zeros.
    float dirs[24] = {}, colours[24] = {};
    const int lights = frame.lightCount < 8 ? frame.lightCount : 8;
    for (int i = 0; i < lights; ++i)
        for (int k = 0; k < 3; ++k) {
            dirs[i * 3 + k] = frame.lights[i].dir[k];
            colours[i * 3 + k] = frame.lights[i].colour[k];
        }
    glUniform1i(u.lightCount, lights);
    glUniform3fv(u.lightDir, 8, dirs);
    glUniform3fv(u.lightColour, 8, colours);
    glUniform3fv(u.ambient, 1, t.material.ambient);
    glUniform3fv(u.diffuse, 1, t.material.diffuse);
    glUniform3fv(u.emissive, 1, t.material.emissive);
    glUniform1f(u.lit, t.lit ? 1.0f : 0.0f);
    glUniform1f(u.detailStrength, t.detail ? t.detailStrength : 0.0f);
    // The terrain's material is dim by design: its light is doubled, as textures modulated twice over are.
    glUniform1f(u.lightScale, 2.0f);
    glUniform1f(u.fogOn, t.fog ? 1.0f : 0.0f);
    glUniform3fv(u.fogColour, 1, frame.fogColour);
    glUniform2f(u.fogRange, frame.fogStart, frame.fogEnd);
    const uint32_t textures[3] = {t.colourMap ? t.colourMap : white_, t.detail ? t.detail : white_,
                                  t.shadows ? t.shadows : clear_};
    const uint32_t samplers[3] = {clampSampler_, detailSampler_, clampSampler_};
    for (int i = 0; i < 3; ++i) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(i));
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        glBindSampler(static_cast<GLuint>(i), samplers[i]);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(it->second.vao);
    for (int i = 0; i < t.chunks; ++i) {
        // chunkFirst counts indices, while GL wants a byte offset into the index buffer: first 300
        // becomes 1200.
        glDrawElements(GL_TRIANGLES, t.chunkCount[i], GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(t.chunkFirst[i]) * 4));
        ++drawCalls_;
    }
    for (GLuint i = 1; i < 3; ++i)
        glBindSampler(i, 0);
    glActiveTexture(GL_TEXTURE0);
}

// Uploads the vertices of all the frame's runs at once. The storage only grows: after a frame of
// 6000 vertices, one of 600 still allocates room for 6000 and fills the first 600.
void Gl3DRenderer::UploadQuads(const Frame3D& frame) {
    const long long bytes =
        static_cast<long long>(frame.vertexCount) * static_cast<long long>(sizeof(Vertex3D));
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    if (bytes > quadCapacity_) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), frame.vertices, GL_STREAM_DRAW);
        quadCapacity_ = bytes;
    } else {
        // Orphan the old storage so the driver need not wait for the previous frame's draws.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCapacity_), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frame.vertices);
    }
}

// Expects unit 0 active and quadVao_ bound. prev starts as null, so the first run sets program,
// texture, sampler and depth writes whatever came before; that matters because SetAtFar leaves the
// tested program current. Runs keep their order, since blending depends on it.
void Gl3DRenderer::DrawRuns(const Run3D* runs, int count) {
    // Only what differs from the previous run is changed.
    const Run3D* prev = nullptr;
    for (int i = 0; i < count; ++i) {
        const Run3D& r = runs[i];
        if (!prev || prev->alphaTest != r.alphaTest)
            glUseProgram(r.alphaTest ? testedProgram_ : quadProgram_);
        if (!prev || prev->texture != r.texture || prev->sampling != r.sampling) {
            if (r.sampling == Sampling::Repeat) EnsureMipmaps(r.texture);
            glBindTexture(GL_TEXTURE_2D, r.texture ? r.texture : white_);
        }
        if (!prev || prev->sampling != r.sampling) glBindSampler(0, Sampler(r.sampling));
        if (!prev || prev->blend != r.blend) (r.blend ? glEnable : glDisable)(GL_BLEND);
        if (r.blend && (!prev || prev->src != r.src || prev->dst != r.dst))
            glBlendFuncSeparate(GlBlendFactor(r.src), GlBlendFactor(r.dst), GL_ZERO, GL_ONE);
        if (!prev || prev->depthWrite != r.depthWrite) glDepthMask(r.depthWrite ? GL_TRUE : GL_FALSE);
        glDrawArrays(GL_TRIANGLES, r.first, r.count);
        ++drawCalls_;
        prev = &r;
    }
}

// The caller binds the target, sets its viewport and settles its clears. flipY turns the picture
// over by negating clip y; with the matrix stored column by column, that row is entries 1, 5, 9
// and 13. This also reverses the triangles' winding, so face culling has to stay off.
void Gl3DRenderer::Draw(const Frame3D& frame, bool flipY) {
    if (!quadProgram_) return;
    float viewProj[16];
    for (int i = 0; i < 16; ++i)
        viewProj[i] = frame.viewProj[i] * (flipY && i % 4 == 1 ? -1.0f : 1.0f); // negate the clip y row
    glEnable(GL_DEPTH_TEST);
    // Less or equal, not less: the sky is drawn at exactly depth 1.0, the value the buffer is
    // cleared to, and would fail a strict test.
    glDepthFunc(GL_LEQUAL);
    // Opaque ground first, so the sky and everything blended are tested against it.
    if (frame.terrain) DrawTerrain(frame, viewProj);
    if (frame.vertexCount > 0) {
        UploadQuads(frame);
        glBindVertexArray(quadVao_);
        QuadFrameUniforms(frame, viewProj);
        glActiveTexture(GL_TEXTURE0);
        SetAtFar(true);
        DrawRuns(frame.skyRuns, frame.skyRunCount);
        SetAtFar(false);
        DrawRuns(frame.waterRuns, frame.waterRunCount);
        DrawRuns(frame.runs, frame.runCount);
    }
    // Back to what the 2-D pass expects.
    glBindSampler(0, 0);
    // A depth clear obeys the depth mask: with writes left off by the last run, the next glClear
    // would keep the old depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBindVertexArray(0);
}

void Gl3DRenderer::QuadFrameUniforms(const Frame3D& frame, const float* viewProj) {
    for (auto [program, u] : {std::pair{quadProgram_, &qu_}, std::pair{testedProgram_, &tq_}}) {
        glUseProgram(program);
        Matrix(u->viewProj, viewProj);
        Matrix(u->view, frame.view);
        glUniform3fv(u->fogColour, 1, frame.fogColour);
        glUniform2f(u->fogRange, frame.fogStart, frame.fogEnd);
    }
}

void Gl3DRenderer::SetAtFar(bool atFar) {
    for (auto [program, u] : {std::pair{quadProgram_, &qu_}, std::pair{testedProgram_, &tq_}}) {
        glUseProgram(program);
        glUniform1f(u->atFar, atFar ? 1.0f : 0.0f);
    }
}

// The tiling sampler reads mip levels, and a texture lacking them is incomplete and samples as
// black. A width at level 1 shows the levels exist, so they are made once. A 1x1 picture needs
// none. Leaves the texture bound on the active unit.
void Gl3DRenderer::EnsureMipmaps(uint32_t texture) {
    if (!texture || texture == white_ || texture == clear_) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint level1 = 0, width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level1);
    if (level1 > 0) return;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    if (width > 1 || height > 1) glGenerateMipmap(GL_TEXTURE_2D);
}

// Writes these two fields and leaves the rest of c alone. A mesh counts once, though it owns two
// buffers; drawCalls_ is a running total, not a per-frame one.
void Gl3DRenderer::AddCounters(BackendCounters& c) const {
    c.liveBuffers = static_cast<int>(meshes_.size());
    c.drawCalls3D = drawCalls_;
}

} // namespace engine
