#pragma once
// The run rules' two uses of the rate-it prompt: forcing it at a chase's result after an early robber's
// first catch, and asking whether it is about to show (the achievement alert then gives way).

namespace rate_prompt {
void force();
bool due();
}  // namespace rate_prompt
