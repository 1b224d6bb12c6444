// Filled by the economy code: the start-up offer's choice of offer as the home screen opens it. Here only so
// that the home screen links; remove this file when the start-up offer lands.

#include "economy/startup_alerts.h"

void StartUpAlerts::ChooseAlert(int) {}
