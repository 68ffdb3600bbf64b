/*
 * Turns a Replay into the bytes of a replay file and back. EncodeReplay packs the start, summary,
 * frames and poses into one run of bytes, compresses it and puts a header before it; DecodeReplay
 * takes the same steps backwards and stops at the first check that fails. Packer and Unpacker hold
 * mirrored primitives, so each Pack function and its Unpack partner must name the same fields in
 * the same order. A change to one side needs the same change to the other and a higher kLayout.
 */
#include "game/replay/ReplayCodec.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'B', 'V', 'R', 'E', 'P', 'L', 'A', 'Y'};
// Raised whenever the packed layout changes; a file of another layout reads as another version.
constexpr uint16_t kLayout = 1;
constexpr size_t kMaxVersionLength = 64;
// The largest packed run an hour of frames can make, with room to spare.
constexpr size_t kMaxPayload = 64 + sizeof(ReplayStart) * 2 + static_cast<size_t>(kMaxReplayFrames) * 80;

class Packer {
  public:
    void Byte(uint8_t v) { out_.push_back(static_cast<char>(v)); }
    // Seven bits a byte, lowest first, with the top bit set on every byte but the last: 300
    // becomes 0xAC 0x02. A value below 128 takes one byte, a full 32-bit value five.
    void Varint(uint32_t v) {
        while (v >= 0x80) {
            Byte(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<uint8_t>(v));
    }
    // Folds the sign into the lowest bit, so small steps either way stay short: 0, -1, 1, -2
    // become 0, 1, 2, 3. Plainly cast, -1 would take five bytes.
    void Int(int32_t v) { Varint((static_cast<uint32_t>(v) << 1) ^ static_cast<uint32_t>(v >> 31)); }
    void Float(float v) { Fixed(std::bit_cast<uint32_t>(v)); }
    void Fixed(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    // A float column: each value's bits against the one before, so a value that stays costs one byte.
    void FloatAfter(float v, uint32_t& previous) {
        const uint32_t bits = std::bit_cast<uint32_t>(v);
        Varint(bits ^ previous);
        previous = bits;
    }
    // A column of positions to a thousandth, as steps from the one before.
    void StepAfter(float v, float scale, int32_t& previous) {
        // Both ends are held to a billion, so the difference below is at most two billion and fits
        // an int32_t. Steps run between rounded values, so rounding errors do not add up: at scale
        // 1000, 1.5 then 1.502 give 1500 and 1502, a step of 2.
        const auto q = static_cast<int32_t>(std::lround(std::clamp(v * scale, -1e9f, 1e9f)));
        Int(q - previous);
        previous = q;
    }
    std::string& Bytes() { return out_; }

  private:
    std::string out_;
};

class Unpacker {
  public:
    explicit Unpacker(std::string_view in) : in_(in) {}
    bool Byte(uint8_t& v) {
        if (at_ >= in_.size()) return false;
        v = static_cast<uint8_t>(in_[at_++]);
        return true;
    }
    bool Varint(uint32_t& v) {
        v = 0;
        // At most five bytes (shifts 0 to 28); a fifth that still asks for more fails, so damaged
        // input cannot shift past the 32 bits.
        for (int shift = 0; shift < 35; shift += 7) {
            uint8_t b = 0;
            if (!Byte(b)) return false;
            v |= static_cast<uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Int(int32_t& v) {
        uint32_t u = 0;
        if (!Varint(u)) return false;
        // Undoes the fold in Packer::Int: the lowest bit becomes a mask of all zeros or all ones,
        // so 3 gives 1 ^ 0xFFFFFFFF, which is -2.
        v = static_cast<int32_t>((u >> 1) ^ (~(u & 1) + 1));
        return true;
    }
    bool Fixed(uint32_t& v) {
        v = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b = 0;
            if (!Byte(b)) return false;
            v |= static_cast<uint32_t>(b) << (8 * i);
        }
        return true;
    }
    bool Float(float& v) {
        uint32_t bits = 0;
        if (!Fixed(bits)) return false;
        v = std::bit_cast<float>(bits);
        return std::isfinite(v);
    }
    bool Flag(bool& v) {
        uint8_t b = 0;
        if (!Byte(b) || b > 1) return false;
        v = b == 1;
        return true;
    }
    bool FloatAfter(float& v, uint32_t& previous) {
        uint32_t x = 0;
        if (!Varint(x)) return false;
        previous ^= x;
        v = std::bit_cast<float>(previous);
        return std::isfinite(v);
    }
    bool StepAfter(float& v, float scale, int32_t& previous) {
        int32_t step = 0;
        if (!Int(step)) return false;
        // Added in 64 bits, since a damaged step could overflow an int32_t; the limits are those
        // Packer::StepAfter clamps to.
        const int64_t q = static_cast<int64_t>(previous) + step;
        if (q < -1'000'000'000 || q > 1'000'000'000) return false;
        previous = static_cast<int32_t>(q);
        v = static_cast<float>(previous) / scale;
        return true;
    }
    bool AtEnd() const { return at_ == in_.size(); }

  private:
    std::string_view in_;
    size_t at_ = 0;
};

void PackStart(Packer& p, const ReplayStart& s, const ReplaySummary& summary) {
    p.Int(s.level);
    p.Int(s.profile);
    p.Byte(s.freeMode);
    p.Fixed(s.seed);
    p.Int(s.difficulty);
    p.Int(s.lives);
    p.Int(s.life);
    p.Byte(s.godMode);
    p.Byte(s.blinkDimmed);
    p.Byte(s.dead);
    p.Byte(s.inBuilding);
    p.Byte(s.invulnerable);
    p.Float(s.playerSize);
    p.Int(s.postProcessing);
    for (const ReplayTimerStart& t : s.timers) {
        p.Float(t.time);
        p.Float(t.elapsed);
        p.Byte(t.active);
    }
    for (const ReplayStart::HintFade& h : s.hintFades) {
        p.Byte(static_cast<uint8_t>(h.state));
        p.Float(h.alpha);
    }
    p.Byte(s.tutorialCountdownArmed);
    p.Byte(summary.finished);
    p.Float(summary.playMs);
}

// Once ok is false the && chains read nothing more, so the caller must drop both s and summary
// when this returns false.
bool UnpackStart(Unpacker& u, ReplayStart& s, ReplaySummary& summary) {
    bool ok = u.Int(s.level) && u.Int(s.profile) && u.Flag(s.freeMode) && u.Fixed(s.seed) &&
              u.Int(s.difficulty) && u.Int(s.lives) && u.Int(s.life) && u.Flag(s.godMode) &&
              u.Flag(s.blinkDimmed) && u.Flag(s.dead) && u.Flag(s.inBuilding) && u.Flag(s.invulnerable) &&
              u.Float(s.playerSize) && u.Int(s.postProcessing);
    for (ReplayTimerStart& t : s.timers)
        ok = ok && u.Float(t.time) && u.Float(t.elapsed) && u.Flag(t.active);
    for (ReplayStart::HintFade& h : s.hintFades) {
        uint8_t state = 0;
        ok = ok && u.Byte(state) && u.Float(h.alpha);
        h.state = static_cast<int8_t>(state);
        ok = ok && h.state >= -1 && h.state <= 2 && h.alpha >= 0 && h.alpha <= 1;
    }
    ok = ok && u.Flag(s.tutorialCountdownArmed) && u.Flag(summary.finished) && u.Float(summary.playMs);
    // A level or profile out of range would index the game's tables.
    return ok && s.level >= 0 && s.level <= 100 && s.profile >= 0 && s.profile < 4 && s.playerSize > 0;
}

// The last rounded value of each pose column; packing and unpacking both start it at zero, so the
// first pose is stored as a step from 0.
struct PoseColumns {
    int32_t x = 0, y = 0, angle = 0, speed = 0, vSpeed = 0;
};
constexpr float kPositionScale = 1000, kAngleScale = 10;

// All frames come first, then all poses, and only the frame count is written: r.poses must be as
// long as r.frames or the reader loses its place.
void PackFrames(Packer& p, const Replay& r) {
    p.Varint(static_cast<uint32_t>(r.frames.size()));
    uint32_t ms = 0, walk = 0, aimX = 0, aimY = 0;
    for (const ReplayFrame& f : r.frames) {
        p.FloatAfter(f.frameMs, ms);
        p.FloatAfter(f.walk, walk);
        p.FloatAfter(f.aimX, aimX);
        p.FloatAfter(f.aimY, aimY);
        p.Byte(f.flags);
    }
    PoseColumns c;
    for (const GhostPose& g : r.poses) {
        p.StepAfter(g.x, kPositionScale, c.x);
        p.StepAfter(g.y, kPositionScale, c.y);
        p.StepAfter(g.angle, kAngleScale, c.angle);
        p.StepAfter(g.speed, kPositionScale, c.speed);
        p.StepAfter(g.vSpeed, kPositionScale, c.vSpeed);
        // dir goes in bit 0 and duck in bit 1, so both must be 0 or 1: dir 1 with duck 1 gives 3.
        p.Byte(static_cast<uint8_t>(g.dir | (g.duck << 1)));
        for (uint8_t part : g.parts)
            p.Byte(part);
    }
}

bool UnpackFrames(Unpacker& u, Replay& r) {
    uint32_t count = 0;
    // The count is checked before the resizes, so a damaged one cannot ask for a huge allocation.
    if (!u.Varint(count) || count > static_cast<uint32_t>(kMaxReplayFrames)) return false;
    r.frames.resize(count);
    r.poses.resize(count);
    uint32_t ms = 0, walk = 0, aimX = 0, aimY = 0;
    for (ReplayFrame& f : r.frames) {
        if (!(u.FloatAfter(f.frameMs, ms) && u.FloatAfter(f.walk, walk) && u.FloatAfter(f.aimX, aimX) &&
              u.FloatAfter(f.aimY, aimY) && u.Byte(f.flags)))
            return false;
        if (f.frameMs < 0 || f.frameMs > 10'000) return false;
    }
    PoseColumns c;
    for (GhostPose& g : r.poses) {
        uint8_t bits = 0;
        if (!(u.StepAfter(g.x, kPositionScale, c.x) && u.StepAfter(g.y, kPositionScale, c.y) &&
              u.StepAfter(g.angle, kAngleScale, c.angle) && u.StepAfter(g.speed, kPositionScale, c.speed) &&
              u.StepAfter(g.vSpeed, kPositionScale, c.vSpeed) && u.Byte(bits) && bits < 4))
            return false;
        g.dir = bits & 1;
        g.duck = bits >> 1;
        for (uint8_t& part : g.parts)
            if (!u.Byte(part)) return false;
    }
    return u.AtEnd();
}

} // namespace

// Returns an empty string when compression fails, which ReplayWriter::Write reports as a failed
// save.
std::string EncodeReplay(const Replay& replay) {
    Packer payload;
    PackStart(payload, replay.start, replay.summary);
    PackFrames(payload, replay);
    const std::string& raw = payload.Bytes();
    // compressBound gives the worst case; compress2 then sets packedSize to the bytes really used,
    // and the resize drops the rest.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return {};
    packed.resize(packedSize);

    // Magic, layout, version length, version, raw size, checksum of the raw bytes, packed run.
    // With version "dev" the packed run starts at byte 22: 8 + 2 + 1 + 3 + 4 + 4.
    Packer file;
    for (char c : kMagic)
        file.Byte(static_cast<uint8_t>(c));
    file.Byte(kLayout & 0xFF);
    file.Byte(kLayout >> 8);
    const size_t versionLength = std::min(replay.version.size(), kMaxVersionLength);
    file.Byte(static_cast<uint8_t>(versionLength));
    file.Bytes().append(replay.version, 0, versionLength);
    file.Fixed(static_cast<uint32_t>(raw.size()));
    file.Fixed(static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uInt>(raw.size()))));
    file.Bytes() += packed;
    return std::move(file.Bytes());
}

ReplayReading DecodeReplay(std::string_view bytes, std::string_view version, Replay& out) {
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return ReplayReading::NotAReplay;
    Unpacker header(bytes.substr(sizeof kMagic));
    uint8_t lo = 0, hi = 0, length = 0;
    if (!header.Byte(lo) || !header.Byte(hi) || !header.Byte(length) || length > kMaxVersionLength)
        return ReplayReading::Damaged;
    const size_t versionAt = sizeof kMagic + 3;
    // The eight bytes are the raw size and checksum; with them known to be there, the two Fixed
    // reads below cannot fail.
    if (bytes.size() < versionAt + length + 8) return ReplayReading::Damaged;
    Replay r;
    r.version.assign(bytes.substr(versionAt, length));
    // Set before the version test, so the caller can name the other version in its message.
    out.version = r.version;
    if ((lo | (hi << 8)) != kLayout || r.version != version) return ReplayReading::OtherVersion;
    Unpacker sizes(bytes.substr(versionAt + length, 8));
    uint32_t rawSize = 0, crc = 0;
    sizes.Fixed(rawSize);
    sizes.Fixed(crc);
    if (rawSize > kMaxPayload) return ReplayReading::Damaged;
    const std::string_view packed = bytes.substr(versionAt + length + 8);
    std::string raw(rawSize, '\0');
    uLongf rawLength = rawSize;
    // Both lengths go in as room and come back as bytes used, so a run that unpacks short or stops
    // early shows up in the comparisons.
    uLong packedLength = static_cast<uLong>(packed.size());
    // Bytes after the packed run are damage too.
    if (uncompress2(reinterpret_cast<Bytef*>(raw.data()), &rawLength,
                    reinterpret_cast<const Bytef*>(packed.data()), &packedLength) != Z_OK ||
        rawLength != rawSize || packedLength != packed.size() ||
        crc32(0, reinterpret_cast<const Bytef*>(raw.data()), static_cast<uInt>(raw.size())) != crc)
        return ReplayReading::Damaged;
    Unpacker payload(raw);
    if (!UnpackStart(payload, r.start, r.summary) || !UnpackFrames(payload, r)) return ReplayReading::Damaged;
    // Moved only after every check has passed; until then only out.version has changed.
    out = std::move(r);
    return ReplayReading::Ok;
}
