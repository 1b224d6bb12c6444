/*
 * Hands out the value of ROOKRUN_VERSION as a C string.
 */
#include "version.h"

const char* rookrunVersion() {
    return ROOKRUN_VERSION;
}
