/*
 * Searches a level breadth first for a way to walk and jump from one x to another. A state is a
 * grid column and the body's reference height, which lies kFeet above the soles. World answers
 * from the boxes and terrain where soles come to rest, whether a body fits and whether jumping is
 * allowed. FindPath queues only resting heights, so a column has a limited number of states and
 * the search ends.
 */
#include "Passability.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_set>

namespace content::levels {
namespace gl = gamedata::level;
namespace {

constexpr float kStep = 0.05f;

class World {
  public:
    explicit World(const CompiledLevel& level) : level_(level), x0_(level.minX) {
        count_ = std::max(1, int(std::ceil((level.maxX - level.minX) / kStep)) + 1);
        // Boxes by the unit cells their reach covers, so every test looks at a handful of boxes.
        cells_.resize(std::size_t(std::ceil((level.maxX - x0_) + 2)) + 1);
        for (std::size_t i = 0; i < level.boxes.size(); ++i) {
            const auto& b = level.boxes[i];
            const int lo = Cell(b.x - b.leftReach - kSideMargin), hi = Cell(b.x + b.rightReach + kSideMargin);
            for (int c = lo; c <= hi; ++c)
                cells_[std::size_t(c)].push_back(i);
        }
        // Jumping is barred within half the scale plus 0.9 of the centre: 4.9 to either side at
        // scale 8.
        for (const auto& o : level.objects)
            if (o.fadeNear == 1) buildings_.push_back({o.x, o.scale / 2 + 0.9f});
    }

    int count() const { return count_; }
    float X(int i) const { return x0_ + float(i) * kStep; }
    int Index(float x) const { return std::clamp(int(std::lround((x - x0_) / kStep)), 0, count_ - 1); }

    // Soles height the player settles at when his soles are at `soles` over x.
    float Floor(float x, float soles, bool* onBox = nullptr) const {
        float best = 0;
        bool found = false;
        for (std::size_t i : cells_[std::size_t(Cell(x))]) {
            const auto& b = level_.boxes[i];
            const float top = b.y + b.height - b.topInset;
            // At soles 2 a top at 2.05 is stepped on and one at 2.15 is not. There is no limit
            // downwards, so the same test serves walking, falling and landing. The terrain counts
            // only when no box qualifies.
            if (Within(b, x) && top < soles + 0.1f && top > 0 && (!found || top > best)) {
                best = top;
                found = true;
            }
        }
        if (onBox) *onBox = found;
        return found ? best : level_.GroundAt(x);
    }

    // Platforms never block. The lowest 0.1 of the body is left out to match Floor, so a box low
    // enough to step on is no obstacle.
    bool Blocked(float x, float y) const {
        for (std::size_t i : cells_[std::size_t(Cell(x))]) {
            const auto& b = level_.boxes[i];
            const float top = b.y + b.height - b.topInset;
            if (b.platform == 0 && Within(b, x) && y + kTop - 0.1f > b.y && top > y - kFeet + 0.1f)
                return true;
        }
        return false;
    }

    bool MayJump(float x) const {
        return std::none_of(buildings_.begin(), buildings_.end(),
                            [x](const auto& b) { return std::abs(x - b.first) < b.second; });
    }

  private:
    static bool Within(const gl::Box& b, float x) {
        return b.x - b.leftReach - kSideMargin < x && x < b.x + b.rightReach + kSideMargin;
    }
    // Positions outside the level fall into the first or last cell, for boxes and queries alike,
    // so no overlap is missed.
    int Cell(float x) const { return std::clamp(int(std::floor(x - x0_)) + 1, 0, int(cells_.size()) - 1); }

    const CompiledLevel& level_;
    float x0_;
    int count_ = 0;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<std::pair<float, float>> buildings_;
};

// Heights are told apart to 0.01, so 1.234 and 1.23 in one column are one state. The 32-bit casts
// keep a negative height out of the column's half.
uint64_t Key(int xi, float y) {
    return uint64_t(uint32_t(xi)) << 32 | uint32_t(int32_t(std::lround(y * 100)));
}

} // namespace

Footing FootingAt(const CompiledLevel& level, float x, float soles) {
    Footing f;
    f.soles = World(level).Floor(x, soles, &f.onBox);
    return f;
}

bool BodyBlocked(const CompiledLevel& level, float x, float y) {
    return World(level).Blocked(x, y);
}

PathResult FindPath(const CompiledLevel& level, float from, float to) {
    const World w(level);
    const int dirToGoal = to >= from ? 1 : -1;
    PathResult result;
    std::deque<std::pair<int, float>> queue;
    std::unordered_set<uint64_t> seen;
    const auto push = [&](int xi, float y) {
        if (seen.insert(Key(xi, y)).second) queue.emplace_back(xi, y);
    };
    const int startIndex = w.Index(from);
    const float sx = w.X(startIndex);
    // The fall starts at startY whatever from is, but not below standing height on the terrain.
    const float drop = std::max(level.startY, level.GroundAt(sx) + kFeet);
    push(startIndex, w.Floor(sx, drop - kFeet) + kFeet);
    result.furthest = sx;
    while (!queue.empty()) {
        const auto [xi, y] = queue.front();
        queue.pop_front();
        const float x = w.X(xi);
        if (dirToGoal * (x - result.furthest) > 0) result.furthest = x;
        if ((dirToGoal > 0 && x >= to) || (dirToGoal < 0 && x <= to)) {
            result.reached = true;
            return result;
        }
        // Both directions are tried, since the way to the goal may first lead back.
        for (int d : {-1, 1}) {
            const int ni = xi + d;
            if (ni < 0 || ni >= w.count()) continue;
            const float nx = w.X(ni);
            if (w.Blocked(nx, y)) continue;
            const float ny = w.Floor(nx, y - kFeet) + kFeet;
            // A step up needs its own test, as the raised body may hit a box the lower one
            // cleared.
            if (ny > y && w.Blocked(nx, ny)) continue;
            push(ni, ny);
        }
        if (!w.MayJump(x)) continue;
        float apex = y;
        // Rises until a solid box stops the body. Platforms let it through, so a jump from below
        // can land on one.
        for (float h = y + kStep; h <= y + kJumpHeight; h += kStep) {
            if (w.Blocked(x, h)) break;
            apex = h;
        }
        if (apex < y + 0.2f) continue;
        // Flight is taken as level at the apex, with a landing tried in each column; the first
        // blocked one ends that direction.
        for (int d : {-1, 1})
            for (int s = 1; s <= int(kJumpReach / kStep); ++s) {
                const int ni = xi + d * s;
                if (ni < 0 || ni >= w.count()) break;
                const float nx = w.X(ni);
                if (w.Blocked(nx, apex)) break;
                push(ni, w.Floor(nx, apex - kFeet) + kFeet);
            }
    }
    return result;
}

} // namespace content::levels
