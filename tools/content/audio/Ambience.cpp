// Looping ambient beds: forest, wind, night, snow and water.
#include "gamedata/SoundNames.h"
#include "tools/content/audio/Effects.h"
#include "tools/content/audio/SfxKit.h"

#include <cmath>

namespace content::audio {
namespace {

using BT = Biquad::Type;

constexpr double kLoopSeconds = 16.0;
constexpr double kOverlapSeconds = 2.0; // crossfaded into the start of the bed
constexpr double kTailSeconds = 2.0;    // of events, folded onto the start

// Slow, irregular movement between 0 and 1: a few unrelated sines.
class Drift {
  public:
    // Each sine gets its own rate, 0.5 to 1.7 times hz, and its own phase, so their sum has no
    // short, audible period. The seed makes the movement repeatable.
    Drift(double hz, std::uint64_t seed) {
        Rng rng(seed);
        for (auto& p : parts_)
            p = {hz * rng.Range(0.5, 1.7), rng.Uniform()};
    }
    double At(double t) const {
        double sum = 0.0;
        for (const auto& p : parts_)
            sum += SineWave(p.hz * t + p.phase);
        // Three sines sum to between -3 and 3; dividing by 6 and adding 0.5 brings that to 0..1.
        return 0.5 + sum / 6.0;
    }

  private:
    struct Part {
        double hz, phase;
    };
    Part parts_[3];
};

// Sustained filtered noise whose level and colour drift: wind, leaves, running water.
struct BedLayer {
    BT filter = BT::LowPass;
    double hz = 800.0, hzSpread = 0.0, q = 0.7, gain = 0.3;
    double driftHz = 0.1, depth = 0.5; // how fast and how deep the level moves
    std::uint64_t seed = 1;
};

// Adds to what the bed already holds, so calls stack layers in one buffer.
void AddBed(std::vector<float>& bed, int rate, const BedLayer& layer) {
    Rng rng(layer.seed);
    Biquad filter;
    // Level and colour drift on different seeds and rates, so a layer does not simply grow
    // brighter whenever it grows louder.
    const Drift level(layer.driftHz, layer.seed + 1), colour(layer.driftHz * 0.7, layer.seed + 2);
    for (std::size_t i = 0; i < bed.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // Retuning every 64 samples is enough for such slow drift and spares computing
        // coefficients per sample. Sample 0 also qualifies, so the filter is set before its first
        // use.
        if (i % 64 == 0) filter.Set(layer.filter, layer.hz + layer.hzSpread * colour.At(t), layer.q, rate);
        // Swings between gain * (1 - depth) and gain. Forest's first layer, with gain 0.25 and
        // depth 0.6, moves between 0.1 and 0.25.
        const double g = layer.gain * (1.0 - layer.depth + layer.depth * level.At(t));
        bed[i] += static_cast<float>(g * filter.Process(rng.Bipolar()));
    }
}

// Events are scattered over the loop and may ring past its end.
struct Layers {
    Sound bed = Silence(kLoopSeconds + kOverlapSeconds, kMusicRate);
    Sound events = Silence(kLoopSeconds + kTailSeconds, kMusicRate);

    // Both buffers are made to loop before they are summed, and loudness is set last so that it
    // measures the finished mix. The bed is moved out, so call this once per Layers.
    Sound Mix() {
        const auto loop = static_cast<std::size_t>(kLoopSeconds * kMusicRate);
        CrossfadeLoop(bed.samples, loop, static_cast<std::size_t>(kOverlapSeconds * kMusicRate));
        WrapTail(events.samples, loop);
        for (std::size_t i = 0; i < loop; ++i)
            bed.samples[i] += events.samples[i];
        LevelLoudness(bed.samples, kLoopRmsDb, kLoopCeiling);
        return std::move(bed);
    }
};

void AddChirp(Sound& s, double start, double hz, double hzEnd, double length, double gain) {
    AddTone(s, {start, 0.004, length, gain, hz, hzEnd, length * 0.6, 0.15});
}

Sound Forest() {
    Layers l;
    AddBed(l.bed.samples, kMusicRate, {BT::LowPass, 500.0, 300.0, 0.7, 0.25, 0.08, 0.6, 1});
    AddBed(l.bed.samples, kMusicRate, {BT::BandPass, 1800.0, 1200.0, 1.2, 0.04, 0.15, 0.9, 2}); // leaves
    Rng rng(3);
    for (int phrase = 0; phrase < 11; ++phrase) {
        const double t = rng.Range(0.0, kLoopSeconds);
        const double base = rng.Range(2400.0, 4200.0);
        const int chirps = 2 + rng.Below(5);
        // Even a sixth chirp of a phrase starting at the loop's very end begins by 16 + 5 * 0.16 =
        // 16.8 s, well inside the 18 s event buffer.
        const double gap = rng.Range(0.08, 0.16);
        for (int c = 0; c < chirps; ++c)
            AddChirp(l.events, t + c * gap, base * rng.Range(0.9, 1.1), base * rng.Range(1.15, 1.45),
                     rng.Range(0.04, 0.08), rng.Range(0.25, 0.45));
    }
    // Must come before Mix, so that echoes ringing past 16 s are folded onto the start and not cut
    // off. The bed itself gets no echo.
    ApplyEcho(l.events.samples, kMusicRate, 0.23, 0.25, 0.5);
    return l.Mix();
}

// Beds alone; the event buffer stays silent. The first layer is the gust: its band wanders from
// 250 to 700 Hz and its level from 0.1 to 1.0.
Sound Wind() {
    Layers l;
    AddBed(l.bed.samples, kMusicRate, {BT::BandPass, 250.0, 450.0, 3.0, 1.0, 0.12, 0.9, 10});
    AddBed(l.bed.samples, kMusicRate, {BT::LowPass, 200.0, 100.0, 0.7, 0.3, 0.1, 0.5, 11});
    AddBed(l.bed.samples, kMusicRate, {BT::HighPass, 3000.0, 1000.0, 0.7, 0.012, 0.2, 0.7, 12});
    return l.Mix();
}

Sound Night() {
    Layers l;
    AddBed(l.bed.samples, kMusicRate, {BT::LowPass, 300.0, 150.0, 0.7, 0.15, 0.08, 0.5, 20});
    // Crickets: short trains of pulses on a high carrier, each at its own pitch and pace.
    Rng rng(21);
    const double pitches[] = {4300.0, 4700.0, 3900.0};
    for (int cricket = 0; cricket < 3; ++cricket) {
        const double period = rng.Range(0.55, 0.9);
        // A random first start keeps the crickets from beginning together, and the 10% jitter on
        // each step keeps them from falling into a regular beat.
        for (double t = rng.Range(0.0, period); t < kLoopSeconds; t += period * rng.Range(0.9, 1.1)) {
            const int pulses = 3 + rng.Below(2);
            for (int p = 0; p < pulses; ++p)
                AddTone(l.events, {t + p * 0.033, 0.003, 0.02, 0.12 - 0.03 * cricket, pitches[cricket],
                                   pitches[cricket], 0.01, 0.0});
        }
    }
    // A distant owl, twice per loop.
    for (double t : {3.0, 10.5}) {
        // With calls at 3 and 10.5 s the pauses are 7.5 s and, across the loop point, 8.5 s, so
        // the repeat is not conspicuous.
        AddTone(l.events, {t, 0.06, 0.35, 0.15, 390.0, 360.0, 0.3, 0.1});
        AddTone(l.events, {t + 0.55, 0.06, 0.5, 0.15, 400.0, 350.0, 0.4, 0.1});
    }
    ApplyReverb(l.events.samples, kMusicRate, {0.8, 0.5, 0.3, 1.0});
    return l.Mix();
}

Sound Snow() {
    Layers l;
    // Cold wind whistles: narrow bands that wander.
    AddBed(l.bed.samples, kMusicRate, {BT::BandPass, 380.0, 500.0, 6.0, 2.5, 0.1, 0.9, 30});
    // Its band, 700 to 1300 Hz, overlaps the first whistle's 380 to 880. The different drift rates
    // let the two move apart and cross.
    AddBed(l.bed.samples, kMusicRate, {BT::BandPass, 700.0, 600.0, 8.0, 1.6, 0.13, 0.9, 31});
    AddBed(l.bed.samples, kMusicRate,
           {BT::HighPass, 4000.0, 1500.0, 0.7, 0.02, 0.2, 0.6, 32}); // drifting snow
    AddBed(l.bed.samples, kMusicRate, {BT::LowPass, 150.0, 80.0, 0.7, 0.25, 0.1, 0.5, 33});
    return l.Mix();
}

Sound Water() {
    Layers l;
    // Water drifts several times faster than the wind layers, but at depth 0.4 the level never
    // falls below 60% of its gain, so the flow does not stop.
    AddBed(l.bed.samples, kMusicRate, {BT::LowPass, 900.0, 700.0, 0.7, 0.35, 0.4, 0.4, 40});
    AddBed(l.bed.samples, kMusicRate, {BT::BandPass, 1200.0, 800.0, 1.0, 0.06, 0.7, 0.7, 41});
    // Bubbles: little resonances whose pitch rises as they close.
    Rng rng(42);
    // 260 bubbles over 16 s make about 16 a second, dense enough to run together.
    for (int i = 0; i < 260; ++i) {
        const double hz = rng.Range(350.0, 1300.0);
        // The braced list is evaluated left to right, which fixes the order of the random draws.
        // Reordering them changes every later bubble.
        AddTone(l.events, {rng.Range(0.0, kLoopSeconds), 0.002, rng.Range(0.02, 0.06), rng.Range(0.1, 0.3),
                           hz, hz * rng.Range(1.3, 1.8), 0.04, 0.0});
    }
    return l.Mix();
}

} // namespace

// Stores the functions themselves; nothing is rendered until a recipe is called. Assigning to a
// name already in the book would replace its recipe.
void AddAmbience(RecipeBook& book) {
    book[std::string(gamedata::kAmbientForest)] = Forest;
    book[std::string(gamedata::kAmbientWind)] = Wind;
    book[std::string(gamedata::kAmbientNight)] = Night;
    book[std::string(gamedata::kAmbientSnow)] = Snow;
    book[std::string(gamedata::kAmbientWater)] = Water;
}

} // namespace content::audio
