#pragma once
// Records every level the player plays: the start when the level has loaded, one record per played
// frame, and the run handed to the writer's thread when the level is left.

// The level has loaded and is played by the player (not watched): a new recording starts.
void BeginRecording();
// After a played frame: its length, the player's intent and where his soldier stands.
void RecordLevelFrame();
// The level is being left: the run goes to the writer (nothing waits for the disk).
void FinishRecording();
// What the writer had to say about earlier saves, into the log.
void LogReplaySaves();
