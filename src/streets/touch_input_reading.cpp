// Reading this frame's touches, released keys and screen height from the engine for the touch handler.

#include "core/hero.h"
#include "streets/touch_handler.h"

void KRX_TouchHandler::TouchProcessingArea() {
    KRX_InputFrame frame;
    for (int i = 0; i < eng::Input::touchCount(); ++i) frame.touches.push_back(eng::Input::touch(i));
    frame.leftReleased = eng::Input::keyUp(eng::Key::Left);
    frame.rightReleased = eng::Input::keyUp(eng::Key::Right);
    frame.upReleased = eng::Input::keyUp(eng::Key::Up);
    frame.downReleased = eng::Input::keyUp(eng::Key::Down);
    frame.spaceReleased = eng::Input::keyUp(eng::Key::Space);
    frame.screenHeight = static_cast<float>(eng::Screen::height());
    ProcessInputFrame(frame);
}
