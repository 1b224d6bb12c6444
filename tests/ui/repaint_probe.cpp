// The probe of repaint_fixture.h, registered once for the whole test program.

#include "repaint_fixture.h"

ENG_REGISTER(RepaintProbe)
