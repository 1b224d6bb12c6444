#pragma once
// The run rules' uses of the rate-it prompt: asking after a won mission, forcing it at a chase's result
// after an early robber's first catch, and asking whether it is up (the achievement alert then gives way).

namespace rate_prompt {
void askAfterMission(int missionNumber);  // from 1
void force();
bool due();
}  // namespace rate_prompt
