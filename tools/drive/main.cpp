// The scripted player: runs the real game on a simulated clock and reads commands from a script.

#include <cstdio>

int main() {
    std::fprintf(stderr, "rookrun-drive: the game is not assembled yet\n");
    return 1;
}
