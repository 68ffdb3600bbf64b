/*
 * Renders a SongPlan to samples, one instrumental part at a time. Renderer writes each enabled
 * part into a scratch buffer, and Part adds that to a dry bus and, scaled down, to a reverb send
 * bus. Parts take their timing from StepTime and their harmony from the plan's chord list, which
 * keeps them aligned. RenderSong then applies reverb to the send bus, adds it to the dry one,
 * filters, folds or fades the tail, and levels the result last.
 */
#include "tools/content/audio/Music.h"

#include "tools/content/audio/Melody.h"

#include <string_view>

namespace content::audio {
namespace {

constexpr double kTailSeconds = 3.5; // reverb and releases ringing past the end

// Sixteen steps per bar; 'x' a hit, 'o' a softer one.
struct DrumPattern {
    // Drums indexes every row from 0 to 15, so each must hold sixteen characters; index 4 is the
    // second beat.
    std::string_view kick, snare, hat, openHat;
};

DrumPattern PatternOf(DrumStyle style) {
    switch (style) {
    case DrumStyle::Light:
        return {"x.......o.......", "....o.......o...", "o.o.o.o.o.o.o.o.", "................"};
    case DrumStyle::Rock:
        return {"x.....x.x.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "................"};
    case DrumStyle::Four:
        return {"x...x...x...x...", "....x.......x...", "o.o.o.o.o.o.o.o.", "..x...x...x...x."};
    case DrumStyle::HalfTime:
        return {"x.........o.....", "........x.......", "o.o.o.o.o.o.o.o.", "................"};
    case DrumStyle::March:
        return {"x.......x.......", "x..oo.o.x..oo.oo", "................", "................"};
    case DrumStyle::Drive:
        return {"x..x..x...x..x..", "....x.......x..o", "xoxoxoxoxoxoxoxo", "................"};
    case DrumStyle::None:
        break;
    }
    return {"................", "................", "................", "................"};
}

// Any character other than 'x' and 'o' is silent, so '.' is only a readable filler.
double Level(char c) {
    return c == 'x' ? 1.0 : (c == 'o' ? 0.55 : 0.0);
}

struct Buses {
    std::vector<float> dry, send;
};

class Renderer {
  public:
    // The length is in samples and includes the tail. At 120 bpm beat_ is 0.5 seconds.
    Renderer(const SongPlan& plan, int rate, std::size_t length)
        : plan_(plan), rate_(rate),
          beat_(60.0 / plan.bpm), buses_{std::vector<float>(length, 0.0f), std::vector<float>(length, 0.0f)} {
    }

    // The buses are moved out at the end, so a Renderer can render only once.
    Buses Render() {
        // The first argument is the share sent to the reverb: drums and bass stay nearly dry to
        // keep the rhythm clear, while the pad gets the most.
        if (plan_.drums != DrumStyle::None) Part(0.15, [&](auto& out) { EachBar(out, &Renderer::Drums); });
        if (plan_.bass != BassStyle::None) Part(0.05, [&](auto& out) { EachBar(out, &Renderer::Bass); });
        if (plan_.padOn) Part(0.6, [&](auto& out) { EachBar(out, &Renderer::Pad); });
        if (plan_.arpeggio != Arpeggio::None) Part(0.5, [&](auto& out) { EachBar(out, &Renderer::Arp); });
        if (plan_.melodyOn) Part(0.35, [&](auto& out) { Melody(out); });
        return std::move(buses_);
    }

  private:
    // Seconds of a sixteenth step, with swing pushing the off eighths late.
    double StepTime(int bar, int step) const {
        double beats = bar * 4.0 + step / 4.0;
        // Step 2 lies at 0.5 beats; full swing adds 1/6 and puts it at 0.667, the last third of a
        // triplet. Steps 1 and 3 do not move, and step 3 at 0.75 still comes later.
        if (step % 4 == 2) beats += plan_.swing / 6.0;
        return beats * beat_;
    }

    // The list must not be empty. A bar past the end of the piece is allowed, as the walking bass
    // asks for one; with four chords, bar 5 takes entry 1.
    int Chord(int bar) const { return plan_.chords[static_cast<std::size_t>(bar) % plan_.chords.size()]; }

    std::uint64_t Seed(int bar, int step, int part) const {
        // Each step has eight slots, so part must stay below 8 to keep seeds distinct: bar 1, step
        // 2, part 3 gives an offset of 18 * 8 + 3 = 147. The same plan repeats the same noise.
        return plan_.seed * 1000003ull + static_cast<std::uint64_t>((bar * 16 + step) * 8 + part);
    }

    void EachBar(std::vector<float>& out, void (Renderer::*fn)(std::vector<float>&, int)) {
        for (int bar = 0; bar < plan_.bars; ++bar)
            (this->*fn)(out, bar);
    }

    // Adds a part to the dry mix and sends a share of it to the room.
    template <typename Fn> void Part(double send, Fn&& fn) {
        // A separate buffer lets one send level apply to the whole part, including notes ringing
        // into the tail.
        std::vector<float> part(buses_.dry.size(), 0.0f);
        fn(part);
        for (std::size_t i = 0; i < part.size(); ++i) {
            buses_.dry[i] += part[i];
            buses_.send[i] += static_cast<float>(part[i] * send);
        }
    }

    void Drums(std::vector<float>& out, int bar) {
        const DrumPattern p = PatternOf(plan_.drums);
        const double g = plan_.drumGain;
        // In a 12-bar piece the fills fall in bars 7 and 11, counted from zero.
        const bool fill = (bar % 8 == 7) || bar == plan_.bars - 1;
        const bool light = plan_.drums == DrumStyle::Light;
        for (int s = 0; s < 16; ++s) {
            const double t = StepTime(bar, s);
            const auto at = [s](std::string_view row) { return Level(row[static_cast<std::size_t>(s)]); };
            // The kick comes before the fill's early exit, so it keeps playing under the roll.
            if (at(p.kick) > 0) AddKick(out, rate_, t, g * at(p.kick));
            // Over steps 12 to 15 the snare factor climbs 0.35, 0.45, 0.55, 0.65, while the tom's
            // last argument falls 165, 140, 115, 90.
            if (fill && s >= 12) {
                // A short roll on the last beat announces the next section.
                if (light)
                    AddTom(out, rate_, t, g * 0.5, 90.0 + 25.0 * (15 - s));
                else
                    AddSnare(out, rate_, t, g * (0.35 + 0.1 * (s - 12)), Seed(bar, s, 1));
                // Skips the pattern's snare and hats for this step, leaving the roll exposed.
                continue;
            }
            if (at(p.snare) > 0) {
                if (plan_.drums == DrumStyle::Four)
                    AddClap(out, rate_, t, g * 0.6 * at(p.snare), Seed(bar, s, 1));
                else if (light)
                    AddShaker(out, rate_, t, g * 0.8 * at(p.snare), Seed(bar, s, 1));
                else
                    AddSnare(out, rate_, t, g * 0.7 * at(p.snare), Seed(bar, s, 1));
            }
            if (at(p.hat) > 0) {
                if (light)
                    AddShaker(out, rate_, t, g * 0.35 * at(p.hat), Seed(bar, s, 2));
                else
                    AddHat(out, rate_, t, g * 0.25 * at(p.hat), false, Seed(bar, s, 2));
            }
            // Open hats use one fixed gain, so here the mark decides only whether a hit sounds.
            if (at(p.openHat) > 0) AddHat(out, rate_, t, g * 0.2, true, Seed(bar, s, 3));
            // A crash opens every eight-bar section, the loop's return included.
            if (s == 0 && bar % 8 == 0 && !light) AddHat(out, rate_, t, g * 0.4, true, Seed(bar, s, 4));
        }
    }

    double BassPitch(int degree) const {
        double pitch = DegreeToPitch(plan_, degree, -1.0);
        // Drops whole octaves until the note is at least five semitones below the tonic. With
        // tonic 57 the limit is 52, so 55 becomes 43 and 52 stays; lower notes are never raised.
        while (pitch > plan_.tonic - 5)
            pitch -= 12.0;
        return pitch;
    }

    void Bass(std::vector<float>& out, int bar) {
        const int c = Chord(bar);
        const double root = BassPitch(c);
        std::vector<Note> notes;
        switch (plan_.bass) {
        case BassStyle::Quarters:
            for (int b = 0; b < 4; ++b)
                notes.push_back({StepTime(bar, b * 4), 0.85 * beat_, root, b == 0 ? 1.0 : 0.85});
            break;
        case BassStyle::Eighths:
        case BassStyle::Octaves:
            for (int e = 0; e < 8; ++e) {
                // Octave style lifts the odd eighths by twelve semitones; otherwise both styles
                // share the same rhythm.
                const double up = plan_.bass == BassStyle::Octaves && e % 2 == 1 ? 12.0 : 0.0;
                notes.push_back({StepTime(bar, e * 2), 0.42 * beat_, root + up, e % 2 == 0 ? 1.0 : 0.75});
            }
            break;
        case BassStyle::Walking: {
            const int next = Chord(bar + 1);
            // Root, third and fifth of the chord, then a semitone above the next bar's root, which
            // pulls down into it. BassPitch folds each tone separately, so the line need not rise
            // steadily.
            const double steps[4] = {root, BassPitch(c + 2), BassPitch(c + 4), BassPitch(next) + 1.0};
            for (int b = 0; b < 4; ++b)
                notes.push_back({StepTime(bar, b * 4), 0.9 * beat_, steps[b], b == 0 ? 1.0 : 0.85});
            break;
        }
        case BassStyle::Long:
            notes.push_back({StepTime(bar, 0), 3.8 * beat_, root, 1.0});
            break;
        case BassStyle::None:
            break;
        }
        for (Note n : notes) {
            // Velocities so far are accents relative to 1.0; the part's gain is applied here once
            // for all styles.
            n.velocity *= plan_.bassGain;
            AddVoice(out, rate_, plan_.bassVoice, n);
        }
    }

    void Pad(std::vector<float>& out, int bar) {
        const int c = Chord(bar);
        // Every other scale step stacks a seventh chord: chord degree 4 sounds steps 4, 6, 8 and
        // 10.
        for (int tone : {0, 2, 4, 6}) {
            const double gain = tone == 6 ? 0.5 : 1.0; // the seventh only colours
            AddVoice(
                out, rate_, plan_.pad,
                {StepTime(bar, 0), 4.0 * beat_, DegreeToPitch(plan_, c + tone, 0.0), plan_.padGain * gain});
        }
    }

    void Arp(std::vector<float>& out, int bar) {
        // Integer division: with 15 bars the arpeggio enters at bar 7, counted from zero.
        if (plan_.arpBuildsUp && bar < plan_.bars / 2) return;
        const int c = Chord(bar);
        // Offsets from the chord's degree, with 7 the octave. Eighths play the shape once a bar,
        // sixteenths twice.
        static constexpr int kShape[] = {0, 2, 4, 7, 4, 2, 4, 7};
        const int stepSize = plan_.arpeggio == Arpeggio::Sixteenths ? 1 : 2;
        int k = 0;
        for (int s = 0; s < 16; s += stepSize, ++k) {
            const double pitch = DegreeToPitch(plan_, c + kShape[k % 8], 1.0);
            const double vel = plan_.arpGain * (s % 4 == 0 ? 1.0 : 0.7);
            AddVoice(out, rate_, plan_.arpVoice, {StepTime(bar, s), 0.2 * stepSize * beat_, pitch, vel});
        }
    }

    void Melody(std::vector<float>& out) {
        std::uint64_t k = 0;
        for (const MelodyNote& m : WriteMelody(plan_)) {
            const int bar = static_cast<int>(m.beat / 4.0);
            // Rounds to the nearest sixteenth so that StepTime can swing the melody with the other
            // parts. Beat 5.5 becomes bar 1, step 6; beat 3.9 rounds to step 16, which StepTime
            // places at the start of the next bar.
            const int step = static_cast<int>((m.beat - bar * 4.0) * 4.0 + 0.5);
            const Note n{StepTime(bar, step), m.beats * beat_ * 0.92,
                         DegreeToPitch(plan_, m.degree, plan_.melodyOctave), plan_.leadGain * m.accent};
            if (plan_.pluckLead)
                AddPluck(out, rate_, n, 0.6, plan_.seed * 977 + ++k);
            else
                AddVoice(out, rate_, plan_.lead, n);
        }
    }

    // Held by reference, so the plan must outlive the Renderer.
    const SongPlan& plan_;
    int rate_;
    double beat_;
    Buses buses_;
};

} // namespace

double LoopSeconds(const SongPlan& plan) {
    // Sixteen bars at 120 bpm give 16 * 4 * 60 / 120 = 32 seconds.
    return plan.bars * 4.0 * 60.0 / plan.bpm;
}

Sound RenderSong(const SongPlan& plan, int rate) {
    const auto loopLength = static_cast<std::size_t>(LoopSeconds(plan) * rate);
    const auto length = loopLength + static_cast<std::size_t>(kTailSeconds * rate);
    Buses buses = Renderer(plan, rate, length).Render();

    ReverbSettings room = plan.reverb;
    // The dry bus already holds the direct sound; leaving it in the reverb's output would add it
    // twice.
    room.dry = 0.0;
    ApplyReverb(buses.send, rate, room);
    Sound sound{rate, std::move(buses.dry)};
    for (std::size_t i = 0; i < length; ++i)
        sound.samples[i] += buses.send[i];
    // Filtering comes before the fold, since a filter started from rest on the finished loop would
    // disturb its seam.
    HighPass(sound.samples, rate, 30.0);
    // The one-shot fade takes 2.8 of the tail's 3.5 seconds, so it begins after the last bar has
    // ended.
    if (plan.loop)
        WrapTail(sound.samples, loopLength);
    else
        FadeEdges(sound.samples, rate, 0.002, kTailSeconds * 0.8);
    LevelLoudness(sound.samples, kLoopRmsDb, kLoopCeiling);
    return sound;
}

} // namespace content::audio
