/*
 * Keeps canvases in a list addressed by position. Adding appends to it, and the other calls share
 * one lookup that gives null for a number outside the list. Failures return to the caller with a
 * warning, logged only while isDebugEnabled is set.
 */
#include "ui/canvas_manager.h"

namespace {
constexpr const char* kEmptyError = "#### Canvas Object Empty Error ####";
constexpr const char* kInvalidEnum = "#### Canvas Invalid Enum ####";

void report(const char* line) {
    if (CanvasManager::isDebugEnabled) eng::logWarning(line);
}

eng::Object* at(int index) {
    // This also covers calls made before registration, when the list is empty and every number is
    // refused.
    if (index < 0 || index >= static_cast<int>(CanvasManager::canvasList.size())) return nullptr;
    return CanvasManager::canvasList[index].get();
}
}  // namespace

void CanvasManager::addCanvas(eng::Object* canvas) {
    if (!canvas) {
        report(kEmptyError);
        return;
    }
    canvasList.emplace_back(canvas);
}

eng::Object* CanvasManager::getCanvas(int canvasObjEnum) {
    eng::Object* canvas = at(canvasObjEnum);
    if (!canvas) report(kInvalidEnum);
    return canvas;
}

void CanvasManager::enableCanvas(int canvasObjEnum, bool val) {
    eng::Object* canvas = at(canvasObjEnum);
    if (!canvas) {
        report(kEmptyError);
        return;
    }
    canvas->setActive(true);
    canvas->setActive(val);
}

bool CanvasManager::isCanvasEnabled(int canvasObjEnum) {
    eng::Object* canvas = at(canvasObjEnum);
    if (!canvas) {
        report(kInvalidEnum);
        return false;
    }
    return canvas->activeInHierarchy();
}
