#pragma once
// Named instrument settings shared by the songs and the jingles.

#include "tools/content/audio/Instruments.h"

namespace content::audio::voices {

Voice SquareLead(); // bright chiptune-like lead
Voice SoftLead();   // rounded triangle lead with vibrato
Voice SawLead();    // driving filtered saw
Voice Flute();      // breathy sine, slow attack
Voice Bell();       // FM bell, long decay
Voice EPiano();     // FM electric piano
Voice Brass();      // fanfare brass: saw with opening filter
Voice WarmPad();    // detuned saws, slow attack, dark
Voice GlassPad();   // sine and triangle, airy
Voice DarkPad();    // low, filtered pulse
Voice RoundBass();  // triangle and sine
Voice SawBass();    // filtered saw with a plucky filter sweep
Voice SubBass();    // nearly pure sine

} // namespace content::audio::voices
