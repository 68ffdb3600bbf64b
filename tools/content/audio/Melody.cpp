#include "tools/content/audio/Melody.h"

#include "tools/content/audio/Dsp.h"

#include <cmath>
#include <cstdlib>

namespace content::audio {
namespace {

// One bar of note lengths in eighths; a negative length is a rest.
using BarRhythm = std::vector<int>;

const std::vector<BarRhythm> kSparse = {{4, 4}, {6, 2}, {2, 6}, {3, 5}, {4, 2, 2}, {-2, 2, 4}, {3, 3, -2}};
const std::vector<BarRhythm> kMedium = {{2, 2, 2, 2}, {3, 1, 2, 2}, {2, 2, 4},       {3, 3, 2},
                                        {2, 1, 1, 4}, {1, 1, 2, 4}, {2, 2, 1, 1, 2}, {-2, 2, 2, 2}};
const std::vector<BarRhythm> kBusy = {{1, 1, 1, 1, 2, 2},    {1, 1, 2, 1, 1, 2}, {2, 1, 1, 2, 1, 1},
                                      {1, 1, 1, 1, 1, 1, 2}, {3, 1, 1, 1, 2},    {1, 1, 2, 2, -1, 1}};

// A two-bar idea: its rhythm and the melodic steps between its notes.
struct Motif {
    BarRhythm bars[2];
    std::vector<int> steps;
};

const BarRhythm& PickRhythm(Rng& rng, double density) {
    const double r = rng.Uniform();
    const auto& pool = r < 0.75 - density * 0.6 ? kSparse : (r < 1.15 - density * 0.5 ? kMedium : kBusy);
    return pool[static_cast<std::size_t>(rng.Below(static_cast<int>(pool.size())))];
}

Motif MakeMotif(Rng& rng, double density) {
    Motif m;
    m.bars[0] = PickRhythm(rng, density);
    // The second bar breathes a little more, as a phrase tends to.
    m.bars[1] = PickRhythm(rng, density * 0.7);
    static constexpr int kSteps[] = {-2, -1, -1, -1, 0, 1, 1, 1, 2, 2, 3, -3, -2};
    for (int i = 0; i < 16; ++i)
        m.steps.push_back(kSteps[rng.Below(static_cast<int>(std::size(kSteps)))]);
    return m;
}

int Wrap7(int degree) {
    return ((degree % 7) + 7) % 7;
}

bool IsChordTone(int degree, int chordDegree) {
    const int rel = Wrap7(degree - chordDegree);
    return rel == 0 || rel == 2 || rel == 4;
}

// The chord tone of the triad on chordDegree that lies nearest to degree.
int NearestChordTone(int degree, int chordDegree) {
    for (int distance = 0; distance <= 3; ++distance) {
        if (IsChordTone(degree - distance, chordDegree)) return degree - distance;
        if (IsChordTone(degree + distance, chordDegree)) return degree + distance;
    }
    return degree;
}

// Like NearestChordTone, but a melody that meant to move does not stall on the note it left.
int ChordToneMovingFrom(int previous, int step, int chordDegree) {
    const int target = NearestChordTone(previous + step, chordDegree);
    if (target != previous || step == 0) return target;
    const int direction = step > 0 ? 1 : -1;
    int next = previous + direction;
    while (!IsChordTone(next, chordDegree))
        next += direction;
    return next;
}

int ChordOfBar(const SongPlan& plan, int bar) {
    return plan.chords[static_cast<std::size_t>(bar) % plan.chords.size()];
}

} // namespace

double DegreeToPitch(const SongPlan& plan, int degree, double octaveShift) {
    const int octave = static_cast<int>(std::floor(degree / 7.0));
    return plan.tonic + 12.0 * (octave + octaveShift) + plan.scale[static_cast<std::size_t>(Wrap7(degree))];
}

std::vector<MelodyNote> WriteMelody(const SongPlan& plan) {
    Rng rng(plan.seed * 7919 + 17);
    const Motif motifs[3] = {MakeMotif(rng, plan.density), MakeMotif(rng, plan.density),
                             MakeMotif(rng, plan.density * 1.2)};
    std::vector<MelodyNote> notes;
    int degree = NearestChordTone(2, ChordOfBar(plan, 0));
    const int halves = plan.bars / 2;
    for (int h = 0; h < halves; ++h) {
        const bool last = h == halves - 1;
        const int slot = h % 4;
        const Motif& m = slot == 2 ? motifs[1 + (h / 4) % 2] : motifs[0];
        // A' and A'' change the answer bar so the repeat does not feel mechanical.
        Rng vary(plan.seed * 31 + static_cast<std::uint64_t>(h));
        for (int b = 0; b < 2; ++b) {
            const int bar = 2 * h + b;
            const int chord = ChordOfBar(plan, bar);
            BarRhythm rhythm = m.bars[b];
            if (b == 1 && slot == 3) rhythm = PickRhythm(vary, plan.density * 0.6);
            if (b == 1 && last) rhythm = {2, 2, 4};
            int pos = 0;
            for (std::size_t k = 0; k < rhythm.size(); ++k) {
                const int len = std::abs(rhythm[k]);
                if (rhythm[k] > 0) {
                    int step = m.steps[(k + static_cast<std::size_t>(b) * 8) % m.steps.size()];
                    if (degree + step > 11 || degree + step < -2)
                        step = -step; // turn back at the range's edge
                    const bool strong = pos == 0 || pos == 4;
                    // Strong beats and held notes sit on the chord; quick notes between may pass.
                    if (strong || len >= 3)
                        degree = ChordToneMovingFrom(degree, step, chord);
                    else
                        degree += step;
                    if (last && b == 1 && k + 1 == rhythm.size()) degree = degree > 3 ? 7 : 0;
                    notes.push_back({bar * 4.0 + pos / 2.0, len / 2.0, degree, strong ? 1.0 : 0.8});
                }
                pos += len;
            }
        }
    }
    return notes;
}

} // namespace content::audio
