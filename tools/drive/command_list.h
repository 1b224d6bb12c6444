#pragma once
// The driver's commands as its help lists them, one line each: how a line is written and what it does.
// docs/driver.md describes each at length; a test keeps the two and the registered commands in step.

#include <string>
#include <vector>

namespace drive {

struct CommandHelp {
    const char* usage;  // as a script line is written: the command and its arguments
    const char* does;
};

const std::vector<CommandHelp>& commandList();
// The list as --help prints it below the options.
std::string commandListText();

}  // namespace drive
