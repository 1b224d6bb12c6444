#pragma once
// An authored caption that no screen code fills (a title, a button label): its text object shows the
// translated text of its key, and follows a change of language at once.

#include <string>

#include "engine/engine.h"

class KRX_Translator;

class ScreenCaption : public eng::Behaviour {
    ENG_BEHAVIOUR(ScreenCaption)
public:
    static void describe(eng::Describer<ScreenCaption>& d);

    std::string key;  // the translation key, set in the template

    void shown() override;
    void step() override;

private:
    void follow();
    const KRX_Translator* shownFrom_ = nullptr;  // the translator the text was last taken from
};
