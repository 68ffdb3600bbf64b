/*
 * Reads a level's two binary tables into game.levelTables and its settings from an ini file. Both
 * tables take the same path: the count is set to 0, the block is zeroed and filled from the file,
 * the entry count is checked, then the listed floats of the counted records, and last the count is
 * stored. Code that walks records 1 up to the count therefore meets only checked numbers. The
 * accessors hand out records in place inside the blocks, so nothing is copied and a write through
 * them changes the table itself.
 */
#include "game/world/LevelTables.h"

#include "engine/Math.h"
#include "game/GameState.h"
#include "game/messages/Say.h"
#include "platform/FileLimits.h"
#include "platform/IniFile.h"
#include "platform/RegularFile.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <span>

namespace lf = gamedata::level;

namespace {

// Low byte first, and signed: the bytes FF FF give -1, so a stored count above 32767 comes out
// negative and TakeCount refuses it.
int16_t ReadInt16(const uint8_t* p) {
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

// Reads exactly `size` bytes from the start of the file; a longer file is fine.
bool ReadBlock(const std::string& path, uint8_t* out, size_t size, std::string& error) {
    std::vector<uint8_t> bytes;
    platform::FileError fileError = platform::FileError::None;
    if (!platform::ReadRegularFile(path, platform::kMaxLevelTableBytes, bytes, fileError)) {
        error = SayFileError(fileError);
        return false;
    }
    // Tested before the copy, so a short file leaves the output untouched and the message can name
    // both sizes.
    if (bytes.size() < size) {
        error = Say(MessageId::LevelTableTooShort, {std::to_string(bytes.size()), std::to_string(size)});
        return false;
    }
    std::memcpy(out, bytes.data(), size);
    return true;
}
} // namespace

// The index is not checked here, so callers must stay within 0..objectCount. Object(1) starts at
// byte 126 of the block (124 * 1 + 2).
LevelObject& LevelTables::Object(int k) {
    return *reinterpret_cast<LevelObject*>(objectBlock + lf::ObjectOffset(static_cast<size_t>(k)));
}

CollisionBox& LevelTables::Box(int k) {
    return *reinterpret_cast<CollisionBox*>(boxBlock + lf::BoxOffset(static_cast<size_t>(k)));
}

const LevelObject& LevelTables::Object(int k) const {
    return *reinterpret_cast<const LevelObject*>(objectBlock + lf::ObjectOffset(static_cast<size_t>(k)));
}

const CollisionBox& LevelTables::Box(int k) const {
    return *reinterpret_cast<const CollisionBox*>(boxBlock + lf::BoxOffset(static_cast<size_t>(k)));
}

bool IsLevelNumber(float v) {
    return engine::FiniteWithin(v, -kFarthestPlace, kFarthestPlace);
}

// Each key is read with the field's default as its fallback, so a missing key or a missing file
// section leaves the default in place.
LevelInfo ReadLevelInfo(const LevelFolder& level) {
    platform::IniFile ini(level.File("info.zqi"));
    LevelInfo i;
    // The old value is overwritten only by a usable number: fog_end = 1e9 is beyond
    // kFarthestPlace, so fogEnd stays 100.
    auto f = [&](const char* key, float& v) {
        const float read = ini.ReadFloat("main", key, v);
        if (IsLevelNumber(read)) v = read;
    };
    // Integers get no range check, so whoever uses them must cope with any 32-bit value, as the
    // plant file names do.
    auto n = [&](const char* key, int32_t& v) { v = ini.ReadInteger("main", key, v); };
    f("water_height", i.waterHeight);
    f("start_x", i.startX);
    f("end_x", i.endX);
    f("start_y", i.startY);
    f("min_x", i.minX);
    f("max_x", i.maxX);
    n("startac", i.startClips);
    i.music = ini.ReadString("main", "music", i.music);
    i.ambient = ini.ReadString("main", "ambient", i.ambient);
    n("move_sky", i.moveSky);
    f("light1_r", i.light1[0]);
    f("light1_g", i.light1[1]);
    f("light1_b", i.light1[2]);
    f("light2_r", i.light2[0]);
    f("light2_g", i.light2[1]);
    f("light2_b", i.light2[2]);
    f("fog_r", i.fog[0]);
    f("fog_g", i.fog[1]);
    f("fog_b", i.fog[2]);
    f("light1_x", i.light1Dir[0]);
    f("light1_y", i.light1Dir[1]);
    f("light1_z", i.light1Dir[2]);
    f("light2_x", i.light2Dir[0]);
    f("light2_y", i.light2Dir[1]);
    f("light2_z", i.light2Dir[2]);
    n("night_mode", i.nightMode);
    n("ctf_mode", i.ctfMode);
    f("fog_start", i.fogStart);
    f("fog_end", i.fogEnd);
    n("snowing", i.snowing);
    n("tree_tex_no", i.treeTexNo);
    n("grass_tex_no", i.grassTexNo);
    n("other_tex_no", i.otherTexNo);
    n("water_enabled", i.waterEnabled);
    return i;
}

namespace {

// Short enough for a log line, exact enough to find the number in the file: "nan", "-inf", "3.4e+38".
std::string FormatNumber(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// The 16-bit entry count of a table block must lie in 0..max; count stays 0 unless it does.
bool TakeCount(const uint8_t* block, size_t countOffset, int max, MessageId outOfRange, int& count,
               std::string& error) {
    count = 0;
    const int n = ReadInt16(block + countOffset);
    if (n < 0 || n > max) {
        error = Say(outOfRange, {std::to_string(max), std::to_string(n)});
        return false;
    }
    count = n;
    return true;
}

// Ties a float's byte offset in its record to the name shown in the error message, so that one
// loop can check both record types. A float added to a record is checked only once it is listed
// below.
struct NumberField {
    const char* name;
    size_t offset;
};
// Only the floats stand here; an object's kind is judged by FirstObjectWithUnknownKind.
constexpr NumberField kObjectNumbers[] = {
    {"x", offsetof(LevelObject, x)},         {"y", offsetof(LevelObject, y)},
    {"z", offsetof(LevelObject, z)},         {"rotX", offsetof(LevelObject, rotX)},
    {"rotY", offsetof(LevelObject, rotY)},   {"rotZ", offsetof(LevelObject, rotZ)},
    {"scale", offsetof(LevelObject, scale)}, {"swaySpeed", offsetof(LevelObject, swaySpeed)},
};
constexpr NumberField kBoxNumbers[] = {
    {"x", offsetof(CollisionBox, x)},
    {"y", offsetof(CollisionBox, y)},
    {"z", offsetof(CollisionBox, z)},
    {"height", offsetof(CollisionBox, height)},
    {"leftReach", offsetof(CollisionBox, leftReach)},
    {"rightReach", offsetof(CollisionBox, rightReach)},
    {"topInset", offsetof(CollisionBox, topInset)},
};

// Every float of records 1..count must be a usable level number: NaN, an infinity or a number near the
// float limit would spread through the positions, the collisions and the drawing of the whole level.
bool CheckNumbers(const uint8_t* block, int count, size_t (*recordOffset)(size_t),
                  std::span<const NumberField> fields, MessageId unusable, std::string& error) {
    // Records count from 1, so slot 0 is not looked at. The count must already have passed
    // TakeCount, or this loop could run past the block.
    for (int k = 1; k <= count; ++k) {
        const uint8_t* record = block + recordOffset(static_cast<size_t>(k));
        for (const NumberField& field : fields) {
            float v = 0;
            // Copying the bytes out works whatever the alignment of the field.
            std::memcpy(&v, record + field.offset, sizeof v);
            if (IsLevelNumber(v)) continue;
            // The first bad number ends the check; the message gives its record, field, value and
            // the limit.
            error =
                Say(unusable, {std::to_string(k), field.name, FormatNumber(v), FormatNumber(kFarthestPlace)});
            return false;
        }
    }
    return true;
}

// A table block of size bytes read into a zeroed buffer of capacity bytes.
bool ReadZeroedBlock(const std::string& path, uint8_t* block, size_t capacity, size_t size,
                     std::string& error) {
    // Clears what the previous level left, including any part of the buffer beyond the bytes that
    // the file fills.
    std::memset(block, 0, capacity);
    return ReadBlock(path, block, size, error);
}

} // namespace

// The count drops to 0 before anything is read, so a failure at any step leaves an empty table
// instead of the old count over new bytes. The check runs only when the whole block has been read.
bool ReadObjectTable(const std::string& path, std::string& error) {
    LevelTables& tables = game.levelTables;
    tables.objectCount = 0;
    return ReadZeroedBlock(path, tables.objectBlock, sizeof tables.objectBlock, lf::kObjectBlockSize,
                           error) &&
           CheckObjectTable(error);
}

bool ReadCollisionTable(const std::string& path, std::string& error) {
    LevelTables& tables = game.levelTables;
    tables.boxCount = 0;
    return ReadZeroedBlock(path, tables.boxBlock, sizeof tables.boxBlock, lf::kBoxBlockSize, error) &&
           CheckCollisionTable(error);
}

// Works on the block as it stands and stores the count only when all is well. On failure it leaves
// the stored count as it was; ReadObjectTable has set it to 0 beforehand.
bool CheckObjectTable(std::string& error) {
    LevelTables& tables = game.levelTables;
    int count = 0;
    // The order matters: the count has to be within range before CheckNumbers uses it to walk the
    // records.
    if (!TakeCount(tables.objectBlock, lf::kObjectCountOffset, static_cast<int>(lf::kMaxObjects),
                   MessageId::ObjectCountOutOfRange, count, error) ||
        !CheckNumbers(tables.objectBlock, count, lf::ObjectOffset, kObjectNumbers,
                      MessageId::ObjectNumberUnusable, error))
        return false;
    tables.objectCount = count;
    return true;
}

// The same check for the boxes, with their own limit, offsets and messages.
bool CheckCollisionTable(std::string& error) {
    LevelTables& tables = game.levelTables;
    int count = 0;
    if (!TakeCount(tables.boxBlock, lf::kBoxCountOffset, static_cast<int>(lf::kMaxBoxes),
                   MessageId::BoxCountOutOfRange, count, error) ||
        !CheckNumbers(tables.boxBlock, count, lf::BoxOffset, kBoxNumbers, MessageId::BoxNumberUnusable,
                      error))
        return false;
    tables.boxCount = count;
    return true;
}

// Kind numbers start at 1 and list entries at 0, so kind 1 is textureList[0]. With the list
// "a.dds", "+", kind 1 is accepted, while 2 (kept free) and 3 (past the end) pass only if they are
// fixed kinds.
int FirstObjectWithUnknownKind(const std::vector<std::string>& textureList) {
    for (int k = 1; k <= game.levelTables.objectCount; ++k) {
        const int kind = game.levelTables.Object(k).kind;
        // The range tests come first because they guard the index in the last one.
        const bool listed = kind >= 1 && kind <= static_cast<int>(textureList.size()) &&
                            kind <= lf::kMaxListedKinds && textureList[static_cast<size_t>(kind - 1)] != "+";
        if (!listed && !lf::IsFixedKind(kind)) return k;
    }
    return 0;
}
