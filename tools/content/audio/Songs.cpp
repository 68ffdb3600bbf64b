/*
 * Chooses the music for levels and screens by filling in SongPlan values; nothing is played or
 * rendered here. LevelSong gives the first level and the last two slots fixed plans, and sends the
 * others through ByTraits or ByNumber to a group such as Forest or Ctf. The remainder of the level
 * number becomes the group's variant, which picks chords, key shift and tempo. ScreenSong maps
 * names to plans that take no variant. Fields a plan does not assign keep whatever SongPlan starts
 * with.
 */
#include "tools/content/audio/Songs.h"

#include "gamedata/SoundNames.h"
#include "tools/content/audio/Voices.h"

namespace content::audio {
namespace {

namespace v = voices;

// Variants of a group move key and tempo a little and reseed the melody.
constexpr int kKeyShift[] = {0, 2, -3, 5};

SongPlan Tutorial() {
    SongPlan p;
    p.bpm = 100, p.bars = 12, p.tonic = 60, p.scale = kMajor, p.chords = {0, 4, 5, 3};
    p.drums = DrumStyle::Light, p.bass = BassStyle::Quarters, p.arpeggio = Arpeggio::Eighths;
    p.lead = v::SoftLead(), p.pad = v::GlassPad(), p.bassVoice = v::RoundBass(), p.arpVoice = v::EPiano();
    p.density = 0.35, p.arpGain = 0.06, p.padGain = 0.07, p.swing = 0.3;
    p.reverb = {0.75, 0.4, 0.25, 0.0};
    return p;
}

// The only group with four variants, so callers pass level % 4; variant indexes kChords and
// kKeyShift without a check. Variant 2, for example, plays at 126 + 6 = 132 bpm on tonic 57 - 3 =
// 54.
SongPlan Forest(int variant) {
    static const std::vector<int> kChords[] = {{0, 3, 4, 3}, {0, 5, 3, 4}, {0, 4, 5, 3}, {5, 3, 0, 4}};
    SongPlan p;
    p.bpm = 126 + 3 * variant, p.bars = 16, p.tonic = 57 + kKeyShift[variant];
    p.scale = variant == 2 ? kMixolydian : kMajor, p.chords = kChords[variant];
    p.drums = DrumStyle::Rock, p.bass = BassStyle::Eighths;
    p.lead = v::SquareLead(), p.pad = v::WarmPad(), p.bassVoice = v::SawBass();
    // Variant 1 swaps in the plucked lead, and leadGain below goes up from 0.28 to 0.5 for it.
    // Credits pairs pluckLead with the same gain, so change the two together.
    p.pluckLead = variant == 1;
    // arpVoice is set for every variant, but only variant 3 has an arpeggio to use it.
    p.arpeggio = variant == 3 ? Arpeggio::Eighths : Arpeggio::None, p.arpVoice = v::EPiano();
    p.density = 0.6, p.leadGain = variant == 1 ? 0.5 : 0.28;
    p.reverb = {0.7, 0.4, 0.2, 0.0};
    return p;
}

// Takes variants 0 to 2 only: kKeyShift has a fourth entry, kChords here does not. Level 5 by
// number gives 5 % 3 = 2, so 118 bpm, tonic 59 and chords {0, 2, 3, 6}.
SongPlan Hills(int variant) {
    static const std::vector<int> kChords[] = {{0, 3, 0, 6}, {0, 6, 3, 4}, {0, 2, 3, 6}};
    SongPlan p;
    p.bpm = 112 + 3 * variant, p.bars = 14, p.tonic = 62 + kKeyShift[variant], p.scale = kDorian;
    p.chords = kChords[variant], p.drums = DrumStyle::Rock, p.bass = BassStyle::Walking;
    p.lead = v::Flute(), p.pad = v::WarmPad(), p.bassVoice = v::RoundBass();
    p.arpeggio = Arpeggio::Eighths, p.arpVoice = v::EPiano(), p.arpGain = 0.05, p.arpBuildsUp = true;
    p.density = 0.5, p.swing = 0.4, p.leadGain = 0.32;
    p.reverb = {0.8, 0.35, 0.25, 0.0};
    return p;
}

// Variants 0 to 2. WinterNight starts from this plan, so a change here is heard there too, except
// in scale, pad, drum style and drum gain.
SongPlan Snow(int variant) {
    static const std::vector<int> kChords[] = {{0, 5, 2, 6}, {0, 3, 5, 4}, {0, 6, 5, 6}};
    SongPlan p;
    p.bpm = 88 + 4 * variant, p.bars = 12, p.tonic = 59 + kKeyShift[variant], p.scale = kMinor;
    p.chords = kChords[variant], p.drums = DrumStyle::HalfTime, p.bass = BassStyle::Long;
    p.lead = v::Flute(), p.pad = v::GlassPad(), p.bassVoice = v::SubBass();
    p.arpeggio = Arpeggio::Eighths, p.arpVoice = v::Bell(), p.arpGain = 0.09;
    p.density = 0.25, p.drumGain = 0.35, p.padGain = 0.09, p.leadGain = 0.26, p.bassGain = 0.14;
    p.reverb = {0.88, 0.2, 0.45, 0.0};
    return p;
}

// Variants 0 to 2. Level 13 by number gives 13 % 3 = 1, so 104 bpm on tonic 59.
SongPlan Night(int variant) {
    static const std::vector<int> kChords[] = {{0, 0, 5, 4}, {0, 5, 3, 4}, {0, 1, 0, 4}};
    SongPlan p;
    p.bpm = 100 + 4 * variant, p.bars = 12, p.tonic = 57 + kKeyShift[variant], p.scale = kHarmonicMinor;
    p.chords = kChords[variant], p.drums = DrumStyle::HalfTime, p.bass = BassStyle::Eighths;
    p.lead = v::SawLead(), p.pad = v::DarkPad(), p.bassVoice = v::SubBass();
    p.arpeggio = Arpeggio::Sixteenths, p.arpVoice = v::SawBass(), p.arpGain = 0.06;
    p.melodyOctave = 0.0, p.density = 0.3, p.leadGain = 0.22, p.padGain = 0.12;
    p.reverb = {0.85, 0.5, 0.3, 0.0};
    return p;
}

// Variants 0 to 2. Serves levels whose traits set ctf and also, in ByNumber, every level above 13.
SongPlan Ctf(int variant) {
    static const std::vector<int> kChords[] = {{0, 5, 2, 6}, {0, 6, 5, 4}, {0, 3, 6, 4}};
    SongPlan p;
    p.bpm = 140 + 4 * variant, p.bars = 16, p.tonic = 55 + kKeyShift[variant], p.scale = kMinor;
    p.chords = kChords[variant], p.drums = DrumStyle::Drive, p.bass = BassStyle::Octaves;
    p.lead = v::SawLead(), p.pad = v::WarmPad(), p.bassVoice = v::SawBass();
    p.arpeggio = Arpeggio::Sixteenths, p.arpVoice = v::SquareLead(), p.arpGain = 0.05, p.arpBuildsUp = true;
    p.density = 0.7, p.drumGain = 0.55, p.leadGain = 0.26;
    p.reverb = {0.65, 0.4, 0.18, 0.0};
    return p;
}

// Intro copies this plan, so its key, scale, chords, voices, gains and reverb follow any change
// made here.
SongPlan Finale() {
    SongPlan p;
    p.bpm = 132, p.bars = 16, p.tonic = 57, p.scale = kMinor, p.chords = {0, 5, 3, 4};
    p.drums = DrumStyle::Rock, p.bass = BassStyle::Eighths;
    p.lead = v::Brass(), p.pad = v::WarmPad(), p.bassVoice = v::SawBass();
    p.arpeggio = Arpeggio::Sixteenths, p.arpVoice = v::Bell(), p.arpGain = 0.05, p.arpBuildsUp = true;
    p.density = 0.55, p.leadGain = 0.3;
    p.reverb = {0.8, 0.3, 0.25, 0.0};
    return p;
}

// CampaignEnd copies this plan and keeps its scale, bass, arpeggio, gains and reverb.
SongPlan Bonus() {
    SongPlan p;
    p.bpm = 132, p.bars = 16, p.tonic = 60, p.scale = kMajor, p.chords = {0, 5, 1, 4};
    p.drums = DrumStyle::Four, p.bass = BassStyle::Octaves;
    p.lead = v::SquareLead(), p.pad = v::GlassPad(), p.bassVoice = v::RoundBass();
    p.arpeggio = Arpeggio::Eighths, p.arpVoice = v::Bell(), p.arpGain = 0.07, p.arpBuildsUp = true;
    p.density = 0.7, p.leadGain = 0.26;
    p.reverb = {0.7, 0.4, 0.2, 0.0};
    return p;
}

// Sets no seed, and neither do Briefing and Credits: ScreenSong adds none, so these three keep
// SongPlan's own.
SongPlan Menu() {
    SongPlan p;
    p.bpm = 116, p.bars = 16, p.tonic = 62, p.scale = kMixolydian, p.chords = {0, 6, 3, 0};
    p.drums = DrumStyle::Rock, p.bass = BassStyle::Quarters;
    p.lead = v::Brass(), p.pad = v::WarmPad(), p.bassVoice = v::SawBass();
    p.arpeggio = Arpeggio::Eighths, p.arpVoice = v::EPiano(), p.arpGain = 0.05, p.arpBuildsUp = true;
    p.density = 0.45, p.leadGain = 0.3;
    p.reverb = {0.8, 0.3, 0.25, 0.0};
    return p;
}

SongPlan Briefing() {
    SongPlan p;
    p.bpm = 96, p.bars = 12, p.tonic = 57, p.scale = kDorian, p.chords = {0, 3, 6, 4};
    p.drums = DrumStyle::HalfTime, p.bass = BassStyle::Long, p.drumGain = 0.3, p.bassGain = 0.14;
    p.pad = v::WarmPad(), p.bassVoice = v::SubBass(), p.lead = v::Flute();
    p.density = 0.2, p.leadGain = 0.22;
    p.arpeggio = Arpeggio::Eighths, p.arpVoice = v::EPiano(), p.arpGain = 0.12;
    p.reverb = {0.82, 0.3, 0.3, 0.0};
    return p;
}

// Assigns no lead voice, since pluckLead is on, and no arpeggio either.
SongPlan Credits() {
    SongPlan p;
    p.bpm = 92, p.bars = 12, p.tonic = 60, p.scale = kMajor, p.chords = {0, 5, 3, 4};
    p.drums = DrumStyle::Light, p.bass = BassStyle::Walking, p.swing = 0.5;
    p.pad = v::GlassPad(), p.bassVoice = v::RoundBass(), p.pluckLead = true, p.leadGain = 0.5;
    p.density = 0.45;
    p.reverb = {0.8, 0.4, 0.3, 0.0};
    return p;
}

// The finale cut from 16 bars to 8, slightly slower and sparser, and the one plan here that turns
// looping off.
SongPlan Intro() {
    SongPlan p = Finale();
    p.bpm = 128, p.bars = 8, p.drums = DrumStyle::HalfTime, p.arpeggio = Arpeggio::Eighths;
    p.density = 0.4, p.seed = 5, p.loop = false;
    return p;
}

SongPlan CampaignEnd() {
    SongPlan p = Bonus();
    p.bpm = 120, p.tonic = 62, p.chords = {0, 3, 4, 0}, p.lead = voices::Brass(), p.drums = DrumStyle::Rock;
    p.seed = 9;
    return p;
}

// Tempo, key and chords stay those of Snow for the same variant: variant 1 gives 92 bpm, tonic 61
// and chords {0, 3, 5, 4}.
SongPlan WinterNight(int variant) {
    SongPlan p = Snow(variant);
    p.scale = kHarmonicMinor, p.pad = v::DarkPad(), p.drums = DrumStyle::HalfTime, p.drumGain = 0.4;
    return p;
}

// When the level's source says nothing, the campaign's usual order of settings.
SongPlan ByNumber(int level) {
    // The tests run upwards, so each takes only the levels the earlier ones left. Levels 1 to 4
    // get Forest variants 1, 2, 3, 0, and levels 5 to 7 get Hills variants 2, 0, 1. The level must
    // not be negative, because its remainder would be negative too and is used as an index.
    if (level <= 4) return Forest(level % 4);
    if (level <= 7) return Hills(level % 3);
    if (level <= 10) return Snow(level % 3);
    if (level <= 13) return Night(level % 3);
    return Ctf(level % 3);
}

// Capture the flag wins over any mood. An empty or unlisted mood falls through to the choice by
// number, so a new mood needs its own line here.
SongPlan ByTraits(int level, const LevelTraits& traits) {
    if (traits.ctf) return Ctf(level % 3);
    if (traits.mood == "day") return Forest(level % 4);
    if (traits.mood == "dusk") return Hills(level % 3);
    if (traits.mood == "night") return Night(level % 3);
    if (traits.mood == "winter") return Snow(level % 3);
    if (traits.mood == "winternight") return WinterNight(level % 3);
    return ByNumber(level);
}

} // namespace

// The fixed slots are tested before the traits, so those levels ignore what their source says.
// They are counted back from kLevelMusicCount and move when it changes.
SongPlan LevelSong(int level, const std::optional<LevelTraits>& traits) {
    SongPlan p;
    if (level == 0)
        p = Tutorial();
    else if (level == gamedata::kLevelMusicCount - 2)
        p = Finale();
    else if (level == gamedata::kLevelMusicCount - 1)
        p = Bonus();
    else
        p = traits ? ByTraits(level, *traits) : ByNumber(level);
    // Set last, because the assignments above replace the whole plan. Capture the flag levels 3
    // and 6 both get Ctf(0), yet their seeds 103 and 106 differ.
    p.seed = 100 + static_cast<std::uint64_t>(level);
    return p;
}

std::optional<SongPlan> ScreenSong(std::string_view name) {
    if (name == "music_menu") return Menu();
    if (name == "music_levelinfo") return Briefing();
    if (name == "music_credits") return Credits();
    if (name == "intro") return Intro();
    if (name == "end") return CampaignEnd();
    return std::nullopt;
}

} // namespace content::audio
