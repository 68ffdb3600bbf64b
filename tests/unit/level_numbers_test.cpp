// Every float of both level tables must be a usable level number; a table holding anything else is
// refused with the record and field named.
#include "game/GameState.h"
#include "game/world/LevelTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <string>

namespace lf = gamedata::level;

namespace {

// Holds the name expected in the error message and the byte offset in the record, so one loop can
// reach each float of either table.
struct Field {
    const char* name;
    size_t offset;
};

constexpr Field kObjectFields[] = {
    {"x", offsetof(lf::Object, x)},         {"y", offsetof(lf::Object, y)},
    {"z", offsetof(lf::Object, z)},         {"rotX", offsetof(lf::Object, rotX)},
    {"rotY", offsetof(lf::Object, rotY)},   {"rotZ", offsetof(lf::Object, rotZ)},
    {"scale", offsetof(lf::Object, scale)}, {"swaySpeed", offsetof(lf::Object, swaySpeed)},
};
constexpr Field kBoxFields[] = {
    {"x", offsetof(lf::Box, x)},
    {"y", offsetof(lf::Box, y)},
    {"z", offsetof(lf::Box, z)},
    {"height", offsetof(lf::Box, height)},
    {"leftReach", offsetof(lf::Box, leftReach)},
    {"rightReach", offsetof(lf::Box, rightReach)},
    {"topInset", offsetof(lf::Box, topInset)},
};

constexpr float kInf = std::numeric_limits<float>::infinity();
// The last value is the smallest float above the limit, which pins the limit exactly. The array is
// not constexpr because std::nextafter is not constexpr before C++23.
const float kBad[] = {std::numeric_limits<float>::quiet_NaN(), kInf, -kInf, 3.4e38f, -3.4e38f,
                      std::nextafter(kFarthestPlace, kInf)};
// The limit itself is allowed in both directions. 1e-38f lies below the smallest normal float, so
// it also shows that subnormal numbers pass.
constexpr float kGood[] = {0, kFarthestPlace, -kFarthestPlace, 1e-38f};

// The count is a 16-bit number inside a raw byte block; memcpy writes it without asking for
// alignment.
void SetCount(uint8_t* block, size_t at, int16_t count) {
    std::memcpy(block + at, &count, sizeof count);
}

void Poke(uint8_t* record, size_t offset, float v) {
    std::memcpy(record + offset, &v, sizeof v);
}

// Hides the difference between the two tables behind function pointers and a pointer to member, so
// the tests run the same steps on both. Reset must come first: it clears the block and declares
// three records.
struct Table {
    const char* what;
    std::span<const Field> fields;
    bool (*check)(std::string&);
    uint8_t* (*record)(int k);
    int32_t LevelTables::*count;
    void (*reset)();
};

// Lambdas without captures convert to plain function pointers; these can do without captures
// because they reach the tables through the global game.
const Table kTables[] = {
    {"object", kObjectFields, CheckObjectTable,
     [](int k) { return reinterpret_cast<uint8_t*>(&game.levelTables.Object(k)); }, &LevelTables::objectCount,
     [] {
         std::memset(game.levelTables.objectBlock, 0, sizeof game.levelTables.objectBlock);
         SetCount(game.levelTables.objectBlock, lf::kObjectCountOffset, 3);
     }},
    {"collision box", kBoxFields, CheckCollisionTable,
     [](int k) { return reinterpret_cast<uint8_t*>(&game.levelTables.Box(k)); }, &LevelTables::boxCount,
     [] {
         std::memset(game.levelTables.boxBlock, 0, sizeof game.levelTables.boxBlock);
         SetCount(game.levelTables.boxBlock, lf::kBoxCountOffset, 3);
     }},
};

TEST(LevelNumbers, EveryBadFloatInEveryFieldIsRefusedByName) {
    ResetGameState();
    for (const Table& t : kTables) {
        for (const Field& f : t.fields) {
            for (const float bad : kBad) {
                // A refused table has its count set to 0 and still holds the bad number, so each
                // value starts from a fresh block.
                t.reset();
                // Record 3 is the last one in use, so a check that stopped one record early would
                // miss it.
                Poke(t.record(3), f.offset, bad);
                std::string error;
                const std::string what = std::string(t.what) + " " + f.name + " " + std::to_string(bad);
                EXPECT_FALSE(t.check(error)) << what;
                EXPECT_EQ(game.levelTables.*t.count, 0) << what;
                // The message has to give record and field together, as in " 3: x = ", or a level
                // maker could not find the number.
                EXPECT_NE(error.find(std::string(" 3: ") + f.name + " = "), std::string::npos)
                    << what << ": " << error;
            }
        }
    }
}

TEST(LevelNumbers, NumbersUpToTheFarthestPlaceAreKept) {
    ResetGameState();
    for (const Table& t : kTables) {
        for (const Field& f : t.fields) {
            for (const float good : kGood) {
                t.reset();
                // Records are counted from 1, so this fills the three in use.
                for (int k = 1; k <= 3; ++k)
                    Poke(t.record(k), f.offset, good);
                std::string error;
                EXPECT_TRUE(t.check(error)) << t.what << " " << f.name << " " << good << ": " << error;
                // The count in LevelTables must match the 3 that reset put into the block; a
                // refusal would have left 0.
                EXPECT_EQ(game.levelTables.*t.count, 3) << t.what << " " << f.name;
            }
        }
    }
}

// Records past the count are unused space: whatever stands there is no reason to refuse the level.
TEST(LevelNumbers, RecordsPastTheCountAreNotRead) {
    ResetGameState();
    for (const Table& t : kTables) {
        t.reset();
        // Record 4 is the first past the count of 3. The NaN there would be refused in a record in
        // use, so a pass shows that the check stops at the count.
        Poke(t.record(4), t.fields[0].offset, std::numeric_limits<float>::quiet_NaN());
        std::string error;
        EXPECT_TRUE(t.check(error)) << t.what << ": " << error;
    }
}

} // namespace
