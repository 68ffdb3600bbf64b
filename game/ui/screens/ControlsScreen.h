#pragma once
// The controls: every action with its two keys or mouse buttons and two pad controls. A slot chosen
// waits for the next control pressed and takes it; leaving applies the table and saves what changed.
#include "engine/PadControls.h"
#include "game/player/ControlEdit.h"
#include "game/ui/Screen.h"

#include <cstdint>
#include <string>

class ControlsScreen : public Screen {
  public:
    void Enter() override;
    void Frame() override;
    void Leave() override;

  private:
    void Act(int32_t item);
    void StartWaiting(int32_t slot);
    // The control pressed while a slot waits, if any, taken into the slot; Escape gives up waiting.
    void Capture();
    void DrawTable();
    void DrawLines();
    // A slot box: lit, waiting or shared controls shown; pointer and focus as MenuButton's.
    void DrawSlot(int32_t item, float cx, float cy, float w, float h);
    void Label(const char* text, float x, float y, uint32_t colour);
    void SlotLabel(const char* text, float cx, float y, float innerWidth, uint32_t colour);

    ControlLines lines_{};
    int32_t returnState_ = 0;
    int32_t waitingSlot_ = -1; // the slot taking the next control, -1 for none
    bool mouseWas_[4] = {};    // the mouse buttons last frame, so only a fresh press binds
    bool axisArmed_[engine::kPadAxisCount] = {};
    std::string font_;
    float fontPx_ = 0;
    std::string text_; // reused for every label: no allocation once it has grown
};
