#pragma once
// Campaign bookkeeping of the state machine, kept apart from the loading it triggers.
#include <cstdint>

struct Profile;

// A campaign mission was won: advances the profile and returns the next state
// (briefing, or the campaign-end screen after the last level). Saves the profiles.
int32_t AdvanceCampaign(Profile& profile);
// The player died in a campaign level: true when a life is left (retry); otherwise the profile
// starts the campaign anew (5 lives, level 0, score 0) and false is returned. Saves the profiles.
bool RetryOrGameOver(Profile& profile);
