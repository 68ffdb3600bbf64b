#pragma once
// The level's camera: it looks along +z; the game only moves it.

class TTVCamera {
public:
    TTVCamera();
    ~TTVCamera();
    TTVCamera(const TTVCamera&) = delete;
    TTVCamera& operator=(const TTVCamera&) = delete;

    void SetPosition(float x, float y, float z);
    void SetLookAt(float fromX, float fromY, float fromZ, float toX, float toY, float toZ);
    // Degrees; z rolls the picture (the render surface's camera tilts the post-processed frame).
    void SetRotation(float x, float y, float z);
    void GetPosition(float& x, float& y, float& z) const;
};
