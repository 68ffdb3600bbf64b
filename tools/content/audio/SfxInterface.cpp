// Pickups, practice targets, bullet time and the menus.
#include "tools/content/audio/Effects.h"
#include "tools/content/audio/Instruments.h"
#include "tools/content/audio/SfxKit.h"
#include "tools/content/audio/Voices.h"

namespace content::audio {
namespace {

using BT = Biquad::Type;

void AddBell(Sound& s, double start, double pitch, double gain, double length = 0.3) {
    AddVoice(s.samples, s.sampleRate, voices::Bell(), {start, length, pitch, gain});
}

Sound Pickup() {
    Sound s = Silence(0.45);
    AddTone(s, {0.0, 0.002, 0.12, 0.5, 988.0, 988.0, 0.1, 0.4});
    AddTone(s, {0.07, 0.002, 0.25, 0.5, 1319.0, 1319.0, 0.1, 0.4});
    AddBell(s, 0.07, 88.0, 0.25);
    Finish(s, 0.8f, 0.1);
    return s;
}

Sound Powerup() {
    Sound s = Silence(1.1);
    // A fast rising arpeggio over an upward sweep.
    constexpr double kNotes[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i)
        AddTone(s, {0.05 * i, 0.002, 0.3, 0.35, MidiToHz(kNotes[i]), MidiToHz(kNotes[i]), 0.1, 0.5});
    AddTone(s, {0.0, 0.05, 0.5, 0.3, 200.0, 1600.0, 0.35, 0.2});
    AddBell(s, 0.3, 96.0, 0.3, 0.4);
    ApplyReverb(s.samples, s.sampleRate, {0.7, 0.3, 0.3, 1.0});
    Finish(s, 0.8f, 0.3);
    return s;
}

// A woodblock: a short resonant knock.
void AddBlock(Sound& s, double start, double hz, double gain) {
    AddModes(s, start, gain, {{hz, 0.05, 1.0}, {hz * 2.76, 0.03, 0.4}});
    AddNoise(s, {start, 0.0003, 0.006, gain * 0.4, BT::BandPass, hz * 2.0, 0.0, 2.0, 7});
}

Sound Counting() {
    // Tick and tock of a clock, one second that loops; silent at both ends.
    Sound s = Silence(1.0);
    AddBlock(s, 0.0, 1900.0, 0.7);
    AddBlock(s, 0.5, 1500.0, 0.6);
    Normalize(s.samples, 0.7f);
    return s;
}

Sound DummyUp() {
    Sound s = Silence(0.55);
    // A spring winds the target up, then it locks upright.
    AddNoise(s, {0.0, 0.05, 0.35, 0.4, BT::BandPass, 400.0, 1400.0, 3.0, 80});
    AddTone(s, {0.0, 0.03, 0.35, 0.25, 180.0, 420.0, 0.3, 0.6});
    AddModes(s, 0.34, 0.6, {{420.0, 0.08, 1.0}, {980.0, 0.05, 0.6}, {1900.0, 0.03, 0.4}});
    Finish(s, 0.8f, 0.05);
    return s;
}

Sound DummyDown() {
    Sound s = Silence(0.55);
    // It tips over and slaps flat.
    AddNoise(s, {0.0, 0.02, 0.25, 0.35, BT::BandPass, 1200.0, 300.0, 2.0, 90});
    AddModes(s, 0.22, 0.8, {{260.0, 0.1, 1.0}, {610.0, 0.07, 0.6}, {1150.0, 0.04, 0.4}});
    AddNoise(s, {0.22, 0.0005, 0.04, 0.5, BT::LowPass, 1500.0, 0.0, 0.7, 91});
    Finish(s, 0.8f, 0.05);
    return s;
}

Sound BulletTime(bool enter) {
    Sound s = Silence(enter ? 1.4 : 1.0);
    // Time thickening: everything sweeps down on the way in and back up on the way out.
    const double lo = 55.0, hi = 420.0, len = enter ? 0.9 : 0.6;
    AddTone(s, {0.0, 0.02, len * 1.1, 0.8, enter ? hi : lo, enter ? lo : hi, len, 0.3});
    AddNoise(s, {0.0, enter ? 0.01 : 0.2, len, 0.6, BT::BandPass, enter ? 4000.0 : 300.0,
                 enter ? 250.0 : 4000.0, 2.0, enter ? 100ull : 101ull});
    ApplyReverb(s.samples, s.sampleRate, {0.85, 0.3, 0.35, 1.0});
    Finish(s, 0.85f, 0.3);
    return s;
}

Sound Heartbeat() {
    // Lub-dub at 70 beats a minute; one beat is the loop.
    Sound s = Silence(60.0 / 70.0);
    AddTone(s, {0.0, 0.004, 0.12, 1.0, 70.0, 45.0, 0.08, 0.2});
    AddTone(s, {0.2, 0.004, 0.1, 0.7, 80.0, 50.0, 0.07, 0.2});
    // The gliding thumps lean to one side; a filter would smear the loop point, so take the mean out.
    double mean = 0.0;
    for (float x : s.samples)
        mean += x;
    mean /= static_cast<double>(s.samples.size());
    for (float& x : s.samples)
        x -= static_cast<float>(mean);
    Normalize(s.samples, 0.9f);
    return s;
}

Sound Popup() {
    Sound s = Silence(0.7);
    AddBell(s, 0.0, 79.0, 0.5, 0.2);
    AddBell(s, 0.09, 84.0, 0.5, 0.3);
    Finish(s, 0.75f, 0.2);
    return s;
}

Sound MenuEnter() {
    Sound s = Silence(0.4);
    AddTone(s, {0.0, 0.002, 0.1, 0.4, 660.0, 660.0, 0.1, 0.6});
    AddTone(s, {0.05, 0.002, 0.22, 0.4, 990.0, 990.0, 0.1, 0.6});
    AddNoise(s, {0.0, 0.0005, 0.01, 0.3, BT::HighPass, 3000.0, 0.0, 0.7, 110});
    Finish(s, 0.75f, 0.1);
    return s;
}

Sound MenuOnTop() {
    Sound s = Silence(0.08);
    AddTone(s, {0.0, 0.002, 0.05, 0.5, 1500.0, 1800.0, 0.03, 0.1});
    Finish(s, 0.5f, 0.02);
    return s;
}

Sound MenuClick() {
    Sound s = Silence(0.08);
    AddModes(s, 0.0, 0.6, {{1800.0, 0.03, 1.0}, {3300.0, 0.02, 0.5}});
    AddNoise(s, {0.0, 0.0003, 0.008, 0.5, BT::BandPass, 4000.0, 0.0, 1.0, 120});
    Finish(s, 0.7f, 0.02);
    return s;
}

} // namespace

void AddInterfaceSounds(RecipeBook& book) {
    book["pickup"] = Pickup;
    book["powerup"] = Powerup;
    book["counting"] = Counting;
    book["dummyup"] = DummyUp;
    book["dummydown"] = DummyDown;
    book["btenter"] = [] { return BulletTime(true); };
    book["btexit"] = [] { return BulletTime(false); };
    book["serce"] = Heartbeat;
    book["popup"] = Popup;
    book["menu_enter"] = MenuEnter;
    book["menu_ontop"] = MenuOnTop;
    book["menu_click"] = MenuClick;
}

} // namespace content::audio
