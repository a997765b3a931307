// The merge question's remembered answer in the settings.
#pragma once

// Settings/"Prompt on merge" after the merge question: the state word itself when its
// bit 0 is set, else 4 (answer Yes without asking from then on, whatever it remembered).
void UpdatePromptOnMerge(int state);
