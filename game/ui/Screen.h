#pragma once
// A screen of the front end: the frame loop enters it when the game state turns to it, runs one frame of
// it per frame while the state stays, and leaves it when the state turns elsewhere.
class Screen {
  public:
    virtual ~Screen() = default;
    virtual void Enter() {}
    virtual void Frame() = 0;
    virtual void Leave() {}
};
