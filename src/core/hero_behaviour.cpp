// The hero controller's entry in the behaviour table: the methods that delayed and repeating calls, clip
// events and the host may call by name. Each folder adds the names its own methods are called by.

#include "core/hero.h"

void KRX_Hero::describe(eng::Describer<KRX_Hero>& d) {
    // core/: the music steps, started by name from many screens.
    d.method("PlayMusicWithFade", &KRX_Hero::PlayMusicWithFade)
        .method("PlayMusicWithFadeAfterDelay", &KRX_Hero::PlayMusicWithFadeAfterDelay)
        .method("StopMusicWithFade", &KRX_Hero::StopMusicWithFade)
        .method("StopMusicWithFadeAndPlayAnother", &KRX_Hero::StopMusicWithFadeAndPlayAnother)
        .method("StopMusicWithFadeAndPlayAfterDelay", &KRX_Hero::StopMusicWithFadeAndPlayAfterDelay)
        .method("ResumeMusicWithFade", &KRX_Hero::ResumeMusicWithFade);

    // core/: the sprites the scene sets on the controller.
    d.field<std::vector<eng::Sprite*>>("CanvasBringBack", &KRX_Hero::CanvasBringBack);
    d.field<std::vector<eng::Sprite*>>("CanvasCollectionImg", &KRX_Hero::CanvasCollectionImg);
    d.field<std::vector<eng::Sprite*>>("heroFaceSprites", &KRX_Hero::heroFaceSprites);
    d.field<std::vector<eng::Sprite*>>("enemyFaceSprite", &KRX_Hero::enemyFaceSprite);
    d.field<eng::Sprite*>("Coin_Img", &KRX_Hero::Coin_Img);
    d.field<eng::Sprite*>("Life_Img", &KRX_Hero::Life_Img);
    d.field<eng::Sprite*>("Key_Img", &KRX_Hero::Key_Img);
    d.field<eng::Sprite*>("LuckyWheel_Img", &KRX_Hero::LuckyWheel_Img);
    d.field<eng::Sprite*>("Coin_2X_Img", &KRX_Hero::Coin_2X_Img);
    d.field<eng::Sprite*>("Coin_3X_Img", &KRX_Hero::Coin_3X_Img);
    d.field<eng::Sprite*>("Magnet_Img", &KRX_Hero::Magnet_Img);
    d.field<eng::Sprite*>("Shield_Img", &KRX_Hero::Shield_Img);
    d.field<eng::Sprite*>("SpeedInc_Img", &KRX_Hero::SpeedInc_Img);
    d.field<eng::Sprite*>("SpeedDec_Img", &KRX_Hero::SpeedDec_Img);
    d.field<eng::Sprite*>("MedkitPlus_Img", &KRX_Hero::MedkitPlus_Img);
    d.field<eng::Sprite*>("MedBox_Img", &KRX_Hero::MedBox_Img);
    d.field<eng::Sprite*>("LearnToChase_Img", &KRX_Hero::LearnToChase_Img);
    d.field<eng::Sprite*>("Ball_Img", &KRX_Hero::Ball_Img);
    d.field<eng::Sprite*>("Bottle_Img", &KRX_Hero::Bottle_Img);
    d.field<eng::Sprite*>("Jump_Img", &KRX_Hero::Jump_Img);
    d.field<eng::Sprite*>("Slide_Img", &KRX_Hero::Slide_Img);
}

ENG_REGISTER(KRX_Hero)
