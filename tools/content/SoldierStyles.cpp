/*
 * Holds the soldier's looks as constant tables and hands out one row by number. The three lookup
 * functions share one clamping helper, so a number outside a table yields its first or last row
 * and not a read past the array. The returned references point into static tables and stay valid
 * for the whole run. Row order is the numbering callers use, so inserting or moving a row changes
 * which look a number means.
 */
#include "SoldierStyles.h"

namespace content {

namespace {

// Heads and torsos name their skin separately. Face and arms match only while both rows use the
// same constant, as the bot rows of equal rank do.
constexpr Rgb kSkinLight = Hex(0xf2c28f), kSkinTan = Hex(0xd99b6c), kSkinDark = Hex(0x8d5a3b);

// Six player rows come before the bots here, but only four in kTorsos, so equal ranks have
// different numbers: rank 3 is head 8 and torso 6.
const HeadStyle kHeads[] = {
    {Headgear::Helmet, Hex(0x4f9a3c), Hex(0x2e5e24), Hex(0x4fc3f7), kSkinLight, false, 0},
    {Headgear::Bandana, Hex(0xe53935), Hex(0xffffff), Hex(0xffca28), kSkinTan, true, 0},
    {Headgear::CapBack, Hex(0x1e88e5), Hex(0xfdd835), Hex(0x80deea), kSkinLight, false, 0},
    {Headgear::FullMask, Hex(0xfb8c00), Hex(0x3949ab), Hex(0x263238), kSkinDark, true, 0},
    {Headgear::Beanie, Hex(0xfdd835), Hex(0xe53935), Hex(0xce93d8), kSkinDark, false, 0},
    {Headgear::Crest, Hex(0x8e24aa), Hex(0x00e5ff), Hex(0xff80ab), kSkinTan, true, 0},
    // Bots: rookie to elite, khaki to black, visors from clear to gold.
    {Headgear::BoonieHat, Hex(0xc2b280), Hex(0x8d7b4f), Hex(0xb3e5fc), kSkinLight, false, 1},
    {Headgear::Helmet, Hex(0x7a8450), Hex(0xfbc02d), Hex(0xffe082), kSkinTan, true, 2},
    {Headgear::FullMask, Hex(0x78909c), Hex(0xfbc02d), Hex(0xff7043), kSkinLight, true, 3},
    {Headgear::Helmet, Hex(0x37474f), Hex(0xff1744), Hex(0xff1744), kSkinDark, true, 4},
    {Headgear::FullMask, Hex(0x212121), Hex(0xffc400), Hex(0xffc400), kSkinTan, true, 5},
};

// The first look is the one most players keep: a dark vest and a magenta collar no level's foliage
// shares keep the green soldier readable in front of green trees.
const TorsoStyle kTorsos[] = {
    {Hex(0x5aa346), Hex(0x2b3a42), Hex(0xff3d9a), Hex(0x37474f), Hex(0x66bb6a), Hex(0xff5252), Hex(0x3e2723),
     kSkinLight, 0},
    {Hex(0xe53935), Hex(0x263238), Hex(0xffffff), Hex(0x263238), Hex(0xef5350), Hex(0x40c4ff), Hex(0x212121),
     kSkinTan, 0},
    {Hex(0x1e88e5), Hex(0x0d47a1), Hex(0xfdd835), Hex(0x455a64), Hex(0x42a5f5), Hex(0xffea00), Hex(0x263238),
     kSkinLight, 0},
    {Hex(0x9e9e9e), Hex(0x424242), Hex(0xff6d00), Hex(0x212121), Hex(0xff9100), Hex(0x76ff03), Hex(0x212121),
     kSkinDark, 0},
    {Hex(0xd7c89a), Hex(0xa89560), Hex(0xfbc02d), Hex(0x6d6d5a), Hex(0xa1887f), Hex(0xffee58), Hex(0x6d4c41),
     kSkinLight, 1},
    {Hex(0x8a9a5b), Hex(0x5b6b35), Hex(0xfbc02d), Hex(0x4e5b31), Hex(0x9ccc65), Hex(0xffee58), Hex(0x33401f),
     kSkinTan, 2},
    {Hex(0x90a4ae), Hex(0x546e7a), Hex(0xfbc02d), Hex(0x37474f), Hex(0xff7043), Hex(0xffee58), Hex(0x263238),
     kSkinLight, 3},
    {Hex(0x455a64), Hex(0x263238), Hex(0xff1744), Hex(0x212121), Hex(0xff1744), Hex(0xffee58), Hex(0x111111),
     kSkinDark, 4},
    {Hex(0x2b2b2b), Hex(0x111111), Hex(0xffc400), Hex(0x111111), Hex(0xffc400), Hex(0xffee58), Hex(0x000000),
     kSkinTan, 5},
};

// Legs carry no rank; any number from 3 up gets the last row.
const LegStyle kLegs[] = {
    {Hex(0x6b7a3a), Hex(0x5d4037), Hex(0x3e4a24), false},
    {Hex(0x34495e), Hex(0x212121), Hex(0xe53935), true},
    {Hex(0xc9a86a), Hex(0x6d4c41), Hex(0x8d6e63), false},
    {Hex(0x2d2d2d), Hex(0x111111), Hex(0x1e88e5), true},
};

// N is deduced from the array, so a table can grow without touching this. The negative test must
// come first, because size_t(-1) is huge and would pick the last row. With the four leg rows, -1
// gives row 0, 2 gives row 2 and 9 gives row 3.
template <typename T, size_t N> const T& Pick(const T (&table)[N], int n) {
    return table[n < 0 ? 0 : size_t(n) >= N ? N - 1 : size_t(n)];
}

} // namespace

const HeadStyle& HeadStyleOf(int n) {
    return Pick(kHeads, n);
}
const TorsoStyle& TorsoStyleOf(int n) {
    return Pick(kTorsos, n);
}
const LegStyle& LegStyleOf(int n) {
    return Pick(kLegs, n);
}

} // namespace content
