#pragma once
// Trigonometry in degrees, as the game writes its angles.
namespace engine {

float Sin(float degrees);
float Cos(float degrees);
// Angle in radians of the vector (x, y): ATan2(dy, dx) as the callers write it.
float ATan2(float y, float x);
float RadToDeg(float radians);
float DegToRad(float degrees);
float Distance2D(float x1, float y1, float x2, float y2);
// Sine of an angle in radians, brought into one turn first (the clocks of bobbing and breathing run long).
float SinOfRadians(double radians);
// v brought into lo..hi before it becomes an int (a float beyond int's range may not be converted); NaN gives
// lo.
int ClampToInt(double v, int lo, int hi);
// True for a finite v in lo..hi: NaN and the infinities never are, whatever the bounds.
bool FiniteWithin(double v, double lo, double hi);
// A sum or difference of ints, worked out wide, held at the int limits instead of wrapping.
int SaturateToInt(long long v);

} // namespace engine
