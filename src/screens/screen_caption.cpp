#include "screens/screen_caption.h"

#include "core/hero.h"
#include "core/translator.h"

ENG_REGISTER(ScreenCaption)

void ScreenCaption::describe(eng::Describer<ScreenCaption>& d) {
    d.field("key", &ScreenCaption::key);
}

void ScreenCaption::shown() {
    follow();
}

// A language change makes a new translator; the text is looked up again only then.
void ScreenCaption::step() {
    follow();
}

void ScreenCaption::follow() {
    const KRX_Translator* tr = KRX_Hero::pKrxTranslator.get();
    if (!tr || tr == shownFrom_ || key.empty()) return;
    shownFrom_ = tr;
    if (auto* text = object().get<eng::Text>()) text->text = tr->getString(key);
}
