#pragma once
// A number written in text (the game's data files, stored values, typed commands), read with "." as the
// decimal point whatever locale the process runs in. The whole text must be the number, blanks around it
// and a leading '+' aside; false when it is not, and out is then left as it was.

#include <string_view>

namespace eng {

bool readNumber(std::string_view text, float& out);
bool readNumber(std::string_view text, double& out);

}  // namespace eng
