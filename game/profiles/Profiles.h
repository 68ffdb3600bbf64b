#pragma once
// The four player profiles and their file profiles\data.zqf (176 bytes: four 44-byte records).
#include <cstdint>
#include <string>

// Whether this game may write the folder's profiles (another game on the same folder holds them).
enum class ProfilesAccess {
    Unclaimed, // nobody asked (tests, tools) or the lock could not be made: saves are tried
    Owned,     // this game holds the lock and saves
    ReadOnly,  // another game holds it: this one plays on without saving
};

struct Profile {
    int32_t head = 0;
    int32_t arms = 0;
    int32_t torso = 0;
    int32_t legs = 0;
    uint32_t paintColor = 0;
    uint8_t created = 0;
    uint8_t padding1[3] = {};
    int32_t levelReached = 0;
    int32_t score = 0;
    uint8_t lives = 5;
    uint8_t padding2[3] = {};
    int32_t difficulty = 2;
    int32_t bestLevel = 0;
};

constexpr int kProfileCount = 4;
constexpr int kProfileRecordSize = 44;
constexpr int kProfileFileSize = kProfileCount * kProfileRecordSize; // 176
constexpr int32_t kCampaignFinished = 666;

// Fills the table from the file, or makes four default profiles and writes them. A damaged file
// (not exactly one table, or a link leading out of the profiles folder) is kept aside as the first free
// data.zqf.bad, .bad2, ..., the user is told, and defaults are used; field values out of range are
// clamped in memory with a log line.
void LoadProfiles();
// Writes the table atomically; false (with a log line) when the file could not be written, and the player
// is told once (see SaveFailureNotice). A game locked out of the folder does not write at all.
bool SaveProfiles();
void ResetProfile(int index);

// The file image of the table, and back (little-endian, padding kept as it stands).
void EncodeProfiles(const Profile (&table)[kProfileCount], uint8_t (&out)[kProfileFileSize]);
void DecodeProfiles(const uint8_t (&in)[kProfileFileSize], Profile (&table)[kProfileCount]);

std::string ProfilesPath();
