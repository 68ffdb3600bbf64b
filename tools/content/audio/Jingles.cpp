// Short composed pieces for mission events.
#include "tools/content/audio/Effects.h"
#include "tools/content/audio/Instruments.h"
#include "tools/content/audio/SfxKit.h"
#include "tools/content/audio/Voices.h"

namespace content::audio {
namespace {

// Writes notes on a beat grid.
class Score {
  public:
    // The length is fixed here and later notes cannot extend it. beat_ is in seconds: 140 bpm
    // makes it about 0.429, so 2.8 s hold some 6.5 beats.
    Score(double seconds, double bpm) : sound_(Silence(seconds, kMusicRate)), beat_(60.0 / bpm) {}

    // The braces fill start, length, pitch and velocity of the Note struct without naming it,
    // because this method hides that name inside the class.
    void Note(const Voice& v, double beat, double beats, double pitch, double gain) {
        AddVoice(sound_.samples, sound_.sampleRate, v, {beat * beat_, beats * beat_, pitch, gain});
    }
    // The gain applies to each pitch, so a chord grows louder with every note added to it.
    void Chord(const Voice& v, double beat, double beats, std::initializer_list<double> pitches,
               double gain) {
        for (double p : pitches)
            Note(v, beat, beats, p, gain);
    }
    void Timpani(double beat, double hz, double gain) {
        AddTom(sound_.samples, sound_.sampleRate, beat * beat_, gain, hz);
    }
    void Roll(double beat, double beats, double gain, std::uint64_t seed) {
        // Eight strokes a beat, excluding the end beat: 2 beats give 16 strokes that rise from 0.5
        // to about 0.97 of gain. Each has its own seed so that they do not sound identical.
        for (int i = 0; beat + i * 0.125 < beat + beats; ++i)
            AddSnare(sound_.samples, sound_.sampleRate, (beat + i * 0.125) * beat_,
                     gain * (0.5 + 0.5 * i / (beats * 8)), seed + static_cast<std::uint64_t>(i));
    }
    void Cymbal(double beat, double gain, std::uint64_t seed) {
        AddHat(sound_.samples, sound_.sampleRate, beat * beat_, gain, true, seed);
    }
    // Must be the last call on a score, as it moves the sound out. The reverb runs first so that
    // the finishing step also covers its tail, and the qualified name is needed to get past this
    // method itself.
    Sound Finish(double room, double fadeOut) {
        ApplyReverb(sound_.samples, sound_.sampleRate, {room, 0.3, 0.3, 1.0});
        content::audio::Finish(sound_, 0.85f, fadeOut);
        return std::move(sound_);
    }

  private:
    Sound sound_;
    double beat_;
};

Sound CtfMode() {
    // A bugle call over a snare roll: the flag is in play.
    Score s(2.8, 140);
    const Voice brass = voices::Brass();
    s.Roll(0.0, 2.0, 0.35, 200);
    s.Note(brass, 0.0, 0.4, 67, 0.35);
    s.Note(brass, 0.5, 0.4, 67, 0.35);
    s.Note(brass, 1.0, 0.4, 72, 0.35);
    s.Note(brass, 1.5, 0.4, 67, 0.35);
    // The roll stops just as chord, drum and cymbal land together. The chord ends at beat 4, about
    // 1.7 s, which leaves about 1.1 s for the reverb.
    s.Chord(brass, 2.0, 2.0, {72, 76, 79}, 0.3);
    s.Timpani(2.0, 98.0, 0.7);
    s.Cymbal(2.0, 0.25, 201);
    return s.Finish(0.75, 0.6);
}

Sound EndMission() {
    // Victory fanfare: a triplet call, a rising answer, a held major chord.
    Score s(6.5, 120);
    const Voice brass = voices::Brass();
    const Voice pad = voices::WarmPad();
    for (int i = 0; i < 3; ++i)
        s.Note(brass, i / 3.0, 0.28, 67, 0.6);
    s.Note(brass, 1.0, 0.9, 72, 0.55);
    s.Timpani(1.0, 98.0, 0.8);
    s.Note(brass, 2.0, 0.45, 74, 0.35);
    s.Note(brass, 2.5, 0.45, 76, 0.35);
    s.Note(brass, 3.0, 0.9, 79, 0.4);
    s.Timpani(3.0, 130.0, 0.6);
    s.Chord(brass, 4.0, 3.5, {72, 76, 79, 84}, 0.28);
    s.Chord(pad, 4.0, 3.5, {48, 60, 64, 67}, 0.18);
    s.Timpani(4.0, 65.0, 1.0);
    s.Cymbal(4.0, 0.35, 210);
    // Though called last, this leads into the chord on beat 4: calls add into one buffer, so only
    // the beat decides when they sound.
    s.Roll(3.5, 0.5, 0.3, 220);
    return s.Finish(0.82, 1.5);
}

Sound GameOver() {
    // Slow and falling, in minor, with a low bell tolling under it.
    Score s(10.0, 60);
    const Voice lead = voices::SoftLead();
    const Voice pad = voices::DarkPad();
    const Voice bell = voices::Bell();
    const double melody[] = {67, 65, 63, 62, 60};
    // A beat lasts one second here; the final note is held for three, until second 7.
    for (int i = 0; i < 5; ++i)
        s.Note(lead, i * 1.0, i == 4 ? 3.0 : 0.9, melody[i], 0.3);
    s.Chord(pad, 0.0, 4.0, {48, 55, 63}, 0.2);
    s.Chord(pad, 4.0, 4.0, {43, 50, 55, 60}, 0.2);
    s.Note(bell, 0.0, 1.0, 48, 0.3);
    s.Note(bell, 4.0, 1.0, 36, 0.35);
    s.Timpani(4.0, 55.0, 0.7);
    return s.Finish(0.88, 3.0);
}

} // namespace

void AddJingles(RecipeBook& book) {
    book["ctf_mode"] = CtfMode;
    book["end_mission"] = EndMission;
    book["game_over"] = GameOver;
}

} // namespace content::audio
