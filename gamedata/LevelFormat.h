#pragma once
// Binary layouts of a level's object table (merged.obj) and collision table (collision.obj), shared by
// the level compiler that writes them and the game that reads them in one block each. Little-endian,
// packed, no alignment: the structs below are the bytes on disk.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gamedata::level {

inline constexpr std::size_t kObjectSize = 124;
inline constexpr std::size_t kObjectCountOffset = 124; // int16
inline constexpr std::size_t kMaxObjects = 20000;
// Object k (1-based) starts at 124 * k + 2.
inline constexpr std::size_t ObjectOffset(std::size_t k) {
    return kObjectSize * k + 2;
}
// The block the game reads; the last object of a full table loses only its two unused tail bytes.
inline constexpr std::size_t kObjectBlockSize = 2480124;

inline constexpr std::size_t kBoxSize = 36;
inline constexpr std::size_t kBoxCountOffset = 36; // int16
inline constexpr std::size_t kMaxBoxes = 1000;
// Box k (1-based) starts at 36 * k + 4.
inline constexpr std::size_t BoxOffset(std::size_t k) {
    return kBoxSize * k + 4;
}
inline constexpr std::size_t kBoxBlockSize = 36036; // likewise cuts only unused tail bytes of box 1000

// Kinds 1..150 come from the level's texture list; these three families are always there.
inline constexpr int kMaxListedKinds = 150;
inline constexpr int kTreeKinds[] = {151, 152, 153};
inline constexpr int kGrassKinds[] = {161, 162, 163};
inline constexpr int kOtherKinds[] = {171, 172, 173};
inline constexpr bool IsFixedKind(int kind) {
    return (kind >= 151 && kind <= 153) || (kind >= 161 && kind <= 163) || (kind >= 171 && kind <= 173);
}

// Depth of the soldiers' plane: the world drawing inserts the player between the objects on either side.
inline constexpr float kPlayerDepth = 24.8f;
inline constexpr std::size_t kNameLength = 26;

#pragma pack(push, 1)
struct Object {
    float x, y, z;
    float rotX, rotY, rotZ;
    uint8_t unused24[2];
    float scale;
    uint8_t kind;
    char name[kNameLength]; // zero-terminated unless all 26 are used
    uint8_t unused57;
    int32_t colour; // 0xAARRGGBB
    uint8_t collide;
    uint8_t unused63[3];
    float swaySpeed;
    uint8_t unused70[8];
    uint8_t detail;
    uint8_t unused79[3];
    int32_t loadFlag; // set to 1 at load
    int32_t swayDir;
    int32_t fadeNear; // 1: a building the player walks through
    uint8_t unused94[30];
};

struct Box {
    float x, y, z;
    float height;
    float leftReach, rightReach;
    float topInset;
    uint8_t material;
    uint8_t platform; // 0 solid, other: can only be stood on
    uint8_t unused30[6];
};
#pragma pack(pop)

static_assert(sizeof(Object) == kObjectSize);
static_assert(offsetof(Object, scale) == 26 && offsetof(Object, kind) == 30 && offsetof(Object, name) == 31);
static_assert(offsetof(Object, colour) == 58 && offsetof(Object, collide) == 62);
static_assert(offsetof(Object, swaySpeed) == 66 && offsetof(Object, detail) == 78);
static_assert(offsetof(Object, swayDir) == 86 && offsetof(Object, fadeNear) == 90);
static_assert(sizeof(Box) == kBoxSize);
static_assert(offsetof(Box, topInset) == 24 && offsetof(Box, material) == 28 &&
              offsetof(Box, platform) == 29);

// Box materials are the surface kinds of gamedata/SoundNames.h (kMaterialWood, ...).

// The record count of a table block (merged.obj: kObjectBlockSize, kObjectCountOffset, kMaxObjects;
// collision.obj: the box constants), or -1 when the block is shorter than the game reads or the count
// lies outside 0..max, so a loader can refuse the file instead of walking off the table.
inline int TableCount(const uint8_t* data, std::size_t size, std::size_t blockSize, std::size_t countAt,
                      std::size_t max) {
    if (data == nullptr || size < blockSize) return -1;
    const int count = int16_t(uint16_t(data[countAt] | data[countAt + 1] << 8));
    return count < 0 || std::size_t(count) > max ? -1 : count;
}

// Copy of the record at an offset (ObjectOffset(k), BoxOffset(k)) of a block TableCount accepted; the tail
// of a record that runs past the block stays zero.
template <typename Record> Record ReadRecord(const uint8_t* data, std::size_t blockSize, std::size_t offset) {
    Record r{};
    if (offset < blockSize)
        std::memcpy(&r, data + offset,
                    sizeof(Record) < blockSize - offset ? sizeof(Record) : blockSize - offset);
    return r;
}

} // namespace gamedata::level
