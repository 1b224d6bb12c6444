// Filled by the social code once the rate-it prompt exists: until then the game view holds no prompt
// object, so nothing is forced and no prompt is due. Remove this file when the prompt lands.

#include "run/rate_prompt.h"

namespace rate_prompt {
void force() {}
bool due() {
    return false;
}
}  // namespace rate_prompt
