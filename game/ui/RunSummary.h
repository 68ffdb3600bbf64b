#pragma once
// The won run's medals on the end-of-mission overlay: the row of discs with the new ones marked and the
// run's figures (time m:ss, accuracy, damage) under their labels. Keeps above the bottom fifth.
void DrawRunSummary(float alpha);
