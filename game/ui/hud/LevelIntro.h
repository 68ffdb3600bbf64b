#pragma once
// The level's first seconds: the fade from black and, in capture the flag, the "take the flag" message;
// once the flag is taken, the "bring it home" message.
void DrawLevelIntro();
