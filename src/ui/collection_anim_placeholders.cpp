// Filled by the ui code: the reward fly-in. Here only so that the screens that start it link; remove this
// file when the fly-in lands.

#include "ui/collection_anim.h"

ENG_REGISTER(KRX_CollectionAnim)

void KRX_CollectionAnim::describe(eng::Describer<KRX_CollectionAnim>&) {}
void KRX_CollectionAnim::SetCanvas_CollectionAnimDataWithText(eng::Vec2, eng::Vec2, eng::Vec2, float, float,
                                                              eng::Sprite*, float, float, int, const std::string&,
                                                              eng::Font*, int) {}
void KRX_CollectionAnim::SetCanvas_CollectionAnimData_WorldSpace(eng::Object*, eng::Vec2, eng::Vec2, eng::Vec2,
                                                                 eng::Vec2, eng::Vec2, eng::Vec2, eng::Vec3, eng::Vec3,
                                                                 eng::Vec3, float, float, eng::Sprite*, float, float,
                                                                 int) {}
void KRX_CollectionAnim::HideCanvas() {}
void KRX_CollectionAnim::step() {}
void KRX_CollectionAnim::hidden() {}
