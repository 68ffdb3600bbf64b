#pragma once
// How the soldier's four body-part images line up. All parts (head, arms, torso, legs) are square
// images of kTexSize pixels drawn over the same square billboard, so they compose one figure.
// The billboard's pivot -- the point placed at the soldier's position and the centre of every
// rotation (the arms swing about it to aim) -- lies kPivotOffsetX pixels left of the image centre
// on the horizontal centre line: pixel (kPivotX, kPivotY). The shoulder and the gun's axis sit on it;
// the soldier faces right (+x) and is mirrored about the pivot to face left.
//
// With the default player size of 3 world units, one pixel is 3 / 512 units: the soles are
// kSoleY - kPivotY = 251 px (1.47 units) below the pivot, the top of the helmet about 1.2 units above.
// The engine shifts the billboard right by k = (size / 2) * kPivotOffsetX / (texSize / 2) world units.

namespace gamedata::soldier {

inline constexpr int kTexSize = 512;
inline constexpr int kPivotOffsetX = 93;
inline constexpr int kPivotX = kTexSize / 2 - kPivotOffsetX; // 163
inline constexpr int kPivotY = kTexSize / 2;                 // 256
inline constexpr int kSoleY = 507;                           // ground line under the boots

inline constexpr int kHeadStyles = 11; // 0..5 players, 6..10 bot types 1..5
inline constexpr int kTorsoStyles = 9; // 0..3 players, 4..8 bot types 1..5 (arms follow the torso)
inline constexpr int kLegStyles = 4;   // bots wear style 0
inline constexpr int kPlayerHeadStyles = 6;
inline constexpr int kPlayerTorsoStyles = 4;
inline constexpr int kFirstBotHead = 6;
inline constexpr int kFirstBotTorso = 4;

inline constexpr int kWalkFrames = 8; // legs frames 0..7
inline constexpr int kJumpFrame = 20; // legs
inline constexpr int kDuckFrame = 30; // legs and arms

} // namespace gamedata::soldier
