#pragma once
// The start-up offer popup: which offer it shows.

class StartUpAlerts {
public:
    static void ChooseAlert(int index);  // StartupAlertWin
};
