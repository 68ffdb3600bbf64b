#include "game/medals/MedalTable.h"

namespace {

// {silver ms, gold ms, silver %, gold %, silver hit points, gold hit points} per level. Found from the
// campaign driver's own runs (tests/integration/aim_and_fire.py, --seed 1, 16 ms frames): levels 0..17 as
// campaign_test.sh won_from_new_profile plays them (a new profile, difficulty 2), level 18 alone in free
// play (`aim_and_fire.py GAME DIR 18 60000 WORK`). scripts/medal-figures.py reads the runs' moments.jsonl
// and prints these rows; gold is about what the driver did (its time x 1.1, nine tenths of its accuracy,
// one hit point more than it lost), silver clearly easier.
constexpr MedalThresholds kBars[kMedalLevels] = {
    {47000, 35000, 28, 42, 3, 1},   //  0: driver 31232 ms, 10 of 21 hit, 0 lost
    {107000, 79000, 18, 28, 3, 1},  //  1: driver 71280 ms, 6 of 19 hit, 0 lost
    {123000, 90000, 23, 34, 3, 1},  //  2: driver 81424 ms, 10 of 26 hit, 0 lost
    {133000, 98000, 22, 33, 4, 2},  //  3: driver 88320 ms, 14 of 38 hit, 1 lost
    {144000, 106000, 24, 37, 3, 1}, //  4: driver 95696 ms, 15 of 36 hit, 0 lost
    {240000, 176000, 33, 50, 3, 1}, //  5: driver 159408 ms, 30 of 54 hit, 0 lost
    {157000, 115000, 33, 50, 3, 1}, //  6: driver 104368 ms, 24 of 43 hit, 0 lost
    {160000, 118000, 37, 55, 3, 1}, //  7: driver 106432 ms, 29 of 47 hit, 0 lost
    {168000, 123000, 35, 53, 3, 1}, //  8: driver 111552 ms, 29 of 49 hit, 0 lost
    {166000, 122000, 33, 50, 3, 1}, //  9: driver 110592 ms, 40 of 71 hit, 0 lost
    {179000, 132000, 39, 59, 3, 1}, // 10: driver 119216 ms, 41 of 62 hit, 0 lost
    {298000, 219000, 34, 51, 4, 2}, // 11: driver 198656 ms, 64 of 112 hit, 1 lost
    {195000, 143000, 41, 62, 3, 1}, // 12: driver 129760 ms, 56 of 81 hit, 0 lost
    {336000, 246000, 32, 49, 4, 2}, // 13: driver 223600 ms, 83 of 151 hit, 1 lost
    {202000, 148000, 41, 61, 5, 3}, // 14: driver 134416 ms, 61 of 89 hit, 2 lost
    {199000, 146000, 32, 48, 4, 2}, // 15: driver 132336 ms, 68 of 127 hit, 1 lost
    {369000, 271000, 43, 65, 7, 5}, // 16: driver 245856 ms, 101 of 139 hit, 4 lost
    {236000, 173000, 38, 57, 4, 2}, // 17: driver 156704 ms, 85 of 134 hit, 1 lost
    {256000, 188000, 28, 42, 3, 1}, // 18: driver 170176 ms, 75 of 158 hit, 0 lost
};

} // namespace

const MedalThresholds* MedalThresholdsFor(int32_t level) {
    return level >= 0 && level < kMedalLevels ? &kBars[level] : nullptr;
}
