/*
 * Keeps just enough state to answer its callers consistently: an open flag, a size, the handles in
 * use and the work totals. Open stores the size that the size and pointer queries later report.
 * Calls whose only result would be on screen or in a window have empty bodies.
 */
#pragma once
// No window and no GPU: hands out handles and counts work so the logic above runs headless.
#include <unordered_map>

#include "engine/backend/Backend.h"

namespace engine {

class NullBackend : public Backend {
  public:
    bool Open(const DisplayRequest& request, Log& log) override;
    bool IsOpen() const override { return open_; }
    void DrawableSize(int& width, int& height) const override;
    void WindowCentre(int& x, int& y) const override;
    void ShowWindow() override {}
    WindowEvents PumpEvents(InputState& input, Pads& pads) override;
    void SetRelativeMouse(bool) override {}
    // Reports success although no pointer moves; before Open the position is 0, 0.
    bool CentrePointer(int& x, int& y) override {
        x = width_ / 2;
        y = height_ / 2;
        return true;
    }

    uint32_t CreateTexture(int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(uint32_t texture) override;
    int MaxTextureSize() const override { return 16384; }

    uint32_t CreateRenderTarget(int width, int height, uint32_t& colourTexture) override;
    void DestroyRenderTarget(uint32_t target) override;
    void BindRenderTarget(uint32_t, int, int) override {}
    void Clear() override {}

    void DrawTriangles2D(const Vertex2D* vertices, int count, const BatchState& state) override;
    bool Present(std::vector<uint8_t>* capture, int& width, int& height) override;
    BackendCounters Counters() const override;

    uint32_t CreateTerrainMesh(const TerrainVertex* vertices, int vertexCount, const uint32_t* indices,
                               int indexCount) override;
    void DestroyTerrainMesh(uint32_t mesh) override;
    void Submit3D(const Frame3D& frame) override;

  private:
    bool open_ = false;
    int width_ = 0, height_ = 0;
    // Shared by textures, targets and meshes, so a handle of one kind does not match a live one of
    // another.
    uint32_t next_ = 1;
    // Presence of the key marks a live texture; the bool is not read.
    std::unordered_map<uint32_t, bool> textures_;
    std::unordered_map<uint32_t, uint32_t> targets_; // target -> its colour texture
    std::unordered_map<uint32_t, bool> meshes3d_;
    // Holds running totals only, which Open does not reset.
    BackendCounters counters_;
};

} // namespace engine
