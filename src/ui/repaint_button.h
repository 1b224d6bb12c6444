#pragma once
// A textured button of the immediate-mode repaint pass: slides or zooms in, wobbles while held and after a
// release, and keeps an idle bounce or spin. Rectangles are screen pixels with y growing downwards; clocks
// are engine seconds. The caller draws it each repaint and hands it the touches (checkBounce).

#include "engine/engine.h"

class KRX_Button;

class ButtonClickListner {
public:
    virtual ~ButtonClickListner() = default;
    virtual void OnButtonClick(KRX_Button& button) = 0;
};

enum class STARTUP_ANIMATION_TYPE {
    None = 0,
    ZoomInBounce = 1,
    Comingfrom_Top = 2,
    Comingfrom_Bottom = 3,
    Comingfrom_Left = 4,
    Comingfrom_Right = 5,
};

enum class STATIC_ANIMATION_TYPE {
    None = 0,
    ZoomInBounce = 1,
    customBounce = 2,
    cubicRotation = 3,
};

class KRX_Button {
public:
    ButtonClickListner* pButtonClickListner = nullptr;  // outlives the button (the rate-it prompt owns both)
    int ID = 0, ID_index = 0;
    float X = 0, Y = 0, Width = 0, Height = 0;
    eng::Ref<eng::Texture> pTexture;  // none: the button draws nothing
    bool isBtnDown = false;           // held
    bool isBtnUp = false;             // released: the release wobble runs
    bool isEnable = true;
    bool isSameRatio = false;  // keep the design-space aspect, from the width or from the height
    bool isWidthBased = true;
    float fRotationAngle = 0;       // degrees
    eng::Vec2 RotationPivot{0};     // fractions of the width and height
    int nStartupAnimationType = 0;  // STARTUP_ANIMATION_TYPE
    float fStartUpAnimTotTime = 0;
    int nStaticAnimationType = 0;  // STATIC_ANIMATION_TYPE, the idle animation
    float fStaticAnimTotTime = 0;
    float fStaticAnimGap = 0;  // the idle period: its length plus the gap between two
    // -1 marks a clock that starts at the next draw.
    float fAnimCurTime = 0, fStaicAnimStartTime = 0, fEndAnimCurTime = 0, fStartUpAnimStartTime = 0,
          fStartUpAnimEndTime = 0;
    bool bStartupAnim = false, bStaticAnim = false;
    bool bEndingAnimStart = false;  // the landing wobble of a slide-in
    eng::Rect CurrentButtonDimensions, OriginalDimensions;
    float fSrcPos = 0, fTarPos = 0;  // slide-in start and end, in pixels along the moving axis
    float fRotSpd = 0;               // turns per idle spin

    KRX_Button(const eng::Rect& rect, eng::Texture* texture, int id, int index, bool sameRatio, float rotationAngle,
               eng::Vec2 pivot, int startupType, float startupLength, int idleType, float idleLength, float idleGap);
    KRX_Button(int id, float x, float y, float w, float h);
    KRX_Button(eng::Texture* texture, int id, float x, float y, float w, float h);
    KRX_Button(eng::Texture* texture, int id, int index, float x, float y, float w, float h);

    void setListener(ButtonClickListner* listener) { pButtonClickListner = listener; }
    void changeButtonTexture(eng::Texture* texture) { pTexture = texture; }
    void setEnable(bool enable) { isEnable = enable; }
    void setAngle_Pivot(float angle, eng::Vec2 pivot);
    void setAnimProperties(float srcPos, float tarPos, float rotSpd);
    void setAnimRotSpeed(float rotSpd) { fRotSpd = rotSpd; }
    void resetRotationAngle() { fRotationAngle = 0; }
    void setSameRatioBasedOnHeight() { isWidthBased = false; }
    void setDimensions(float x, float y, float w, float h);  // the fields only
    void setX(float x);
    void setY(float y);
    void setWidth(float w);
    void setHeight(float h);
    int getID() const { return ID; }
    int getID_Index() const { return ID_index; }
    float getX() const { return X; }
    float getY() const { return Y; }
    float getWidth() const { return Width; }
    float getHeight() const { return Height; }
    eng::Rect getOriginalDimension() const { return OriginalDimensions; }
    eng::Rect getCurrentDimension() const { return CurrentButtonDimensions; }
    // Both true while the start-up animation runs, as their callers read them.
    bool isStartupAnimFinished() const { return bStartupAnim; }
    bool getStartupAnimFinished() const { return bStartupAnim; }

    void ResetAnimationDatas();
    void startUpAnimFinshed();

    void Draw();  // animated
    void Draw_Button();
    void Draw_ButtonModify();
    void Draw_Button_CenterPoint();
    void Draw_Button_RotateByAngle(float angle, eng::Vec2 pivot);

    // The touch in the button's pixel space (y down).
    void checkBounce(float touchX, float touchY, eng::TouchPhase phase);

private:
    void drawAnimated(eng::Rect r);
    eng::Rect drawStartUp(eng::Rect r, float now);
    eng::Rect slideIn(eng::Rect r, float t);
    eng::Rect drawIdle(eng::Rect r, float now);
    eng::Rect pressedRect(eng::Rect r) const;
    void drawPlain(const eng::Rect& r) const;
};
