#include "engine/core.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
FailHandler gFailHandler = nullptr;
}

void logInfo(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

void logWarning(std::string_view line) {
    std::fprintf(stderr, "warning: %.*s\n", int(line.size()), line.data());
}

void fail(std::string_view cause) {
    std::fprintf(stderr, "rookrun: error: %.*s\n", int(cause.size()), cause.data());
    std::fflush(stderr);
    if (gFailHandler) gFailHandler(cause);
    std::exit(1);
}

void setFailHandler(FailHandler handler) {
    gFailHandler = handler;
}

void throwOnFail() {
    setFailHandler([](std::string_view cause) { throw EngineError(std::string(cause)); });
}

}  // namespace eng
