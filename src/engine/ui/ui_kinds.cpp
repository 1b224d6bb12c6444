// Reading canvas widgets from template JSON (the fields are listed at the top of ui.h), and the canvases'
// place in the frame: touches routed at the frame's start, drawing over the 3D view at its end.

#include <map>

#include "engine/platform/time.h"
#include "engine/render/render.h"
#include "engine/resources/resources.h"
#include "engine/systems.h"
#include "engine/ui/canvas_draw.h"
#include "engine/ui/gui_pass.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {

using nlohmann::json;
using systems::LoadContext;

// An absent key leaves out untouched, so the component's own default stands. A value of the wrong
// type makes the JSON library throw.
template <class T>
void readIf(const json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end()) out = it->get<T>();
}

// Works like readIf for absent keys, but checks the shape first, so that a malformed pair is
// reported with the file and key.
void readVec2(const json& j, const char* key, Vec2& out, const LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array() || it->size() != 2) failf("{}: \"{}\" must be [x, y]", ctx.file, key);
    out = Vec2((*it)[0].get<float>(), (*it)[1].get<float>());
}

// A colour is written "#RRGGBB[AA]" or as [r, g, b] / [r, g, b, a] in 0..1.
void readColor(const json& j, const char* key, Color& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // Three numbers mean an opaque colour, as alpha falls back to 1. An array of any other length
    // goes to the string branch, where get<std::string>() throws.
    if (it->is_array() && (it->size() == 3 || it->size() == 4))
        out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
               it->size() == 4 ? (*it)[3].get<float>() : 1.0f};
    else
        out = Color::fromHex(it->get<std::string>());
}

// Looks the written name up in a small table of pairs. An absent key returns the fallback, which
// callers assign, so the fallback replaces whatever default the component had. An unknown name
// ends in failf, which must not return, as no value follows it.
template <class E, size_t N>
E readEnum(const json& j, const char* key, E fallback, const std::pair<const char*, E> (&names)[N],
           const LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    const std::string name = it->get<std::string>();
    for (const auto& [n, e] : names)
        if (name == n) return e;
    failf("{}: unknown {} \"{}\"", ctx.file, key, name);
}

// Several spellings may lead to one alignment: "center" and "middleCenter" are the same, and a
// single side is centred on the other axis, so "left" is MiddleLeft and "top" is UpperCenter. Text
// and VerticalLayout both read their alignment from this table.
constexpr std::pair<const char*, TextAlign> kAligns[] = {
    {"upperLeft", TextAlign::UpperLeft},     {"upperCenter", TextAlign::UpperCenter},
    {"upperRight", TextAlign::UpperRight},   {"middleLeft", TextAlign::MiddleLeft},
    {"center", TextAlign::MiddleCenter},     {"middleCenter", TextAlign::MiddleCenter},
    {"middleRight", TextAlign::MiddleRight}, {"lowerLeft", TextAlign::LowerLeft},
    {"lowerCenter", TextAlign::LowerCenter}, {"lowerRight", TextAlign::LowerRight},
    {"left", TextAlign::MiddleLeft},         {"right", TextAlign::MiddleRight},
    {"top", TextAlign::UpperCenter},         {"bottom", TextAlign::LowerCenter},
};
constexpr std::pair<const char*, ImageType> kImageTypes[] = {
    {"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}};
constexpr std::pair<const char*, FillMethod> kFillMethods[] = {
    {"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial360", FillMethod::Radial360}};
constexpr std::pair<const char*, CanvasMode> kCanvasModes[] = {{"overlay", CanvasMode::Overlay},
                                                               {"camera", CanvasMode::Camera}};

// Turns a failed lookup into a load error that names the resource, so the readers can store the
// address without a null check. The key must be present in j, because j.at() throws otherwise;
// callers test contains() first.
template <class T>
T& requireResource(T* loaded, const json& j, const char* key, const LoadContext& ctx) {
    if (!loaded) failf("{}: no such {} resource: {}", ctx.file, key, j.at(key).get<std::string>());
    return *loaded;
}

// A reference to another object of the same template, resolved once the whole subtree exists.
template <class C>
void readRef(const json& j, const char* key, Ref<C>& out, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    const std::string path = it->get<std::string>();
    // The lambda runs after this function has returned. It keeps copies of the path and file name,
    // but holds out by reference and key as a bare pointer, so the component must stay at its
    // address until then and key must be a string that outlives the load, such as a literal.
    ctx.later([&out, path, key, file = ctx.file, resolve = ctx.resolve] {
        Object* o = resolve(path);
        if (!o) failf("{}: \"{}\" names no object {}", file, key, path);
        // An Object reference takes the resolved object itself, a Camera is found by kind name,
        // and any other type is looked up as a component on that object.
        if constexpr (std::is_same_v<C, Object>) {
            out = o;
        } else if constexpr (std::is_same_v<C, Camera>) {
            // By kind name: the canvases need no more of the renderer than its camera's settings.
            for (const auto& c : o->components())
                if (std::string_view(c->kindName()) == "Camera") out = static_cast<Camera*>(c.get());
            // Having the object but not the component is a separate error from a path that leads
            // nowhere.
            if (!out) failf("{}: \"{}\": {} has no camera", file, key, path);
        } else {
            C* c = o->get<C>();
            if (!c) failf("{}: \"{}\": {} has no {}", file, key, path, typeid(C).name());
            out = c;
        }
    });
}

// Picks the argument type from the JSON type: 3 becomes an int, 3.5 a float, true the int 1. An
// absent or null value gives an empty Arg, and whatever is left must be a string.
Arg readArg(const json& j) {
    auto it = j.find("arg");
    if (it == j.end() || it->is_null()) return Arg();
    // Must come before is_number(), which is true for integers as well and would turn them into
    // floats.
    if (it->is_number_integer()) return Arg(it->get<int>());
    if (it->is_number()) return Arg(it->get<float>());
    if (it->is_boolean()) return Arg(it->get<bool>() ? 1 : 0);
    return Arg(it->get<std::string>());
}

// Calls by name are checked when the template loads: the target must carry a behaviour listing the method.
void readCalls(const json& j, const char* key, std::vector<WidgetCall>& out, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!it->is_array()) failf("{}: \"{}\" must be a list of calls", ctx.file, key);
    // Sized once before the loop, because the deferred lambdas keep references to the elements.
    // Growing the list afterwards could move them and leave those references dangling.
    out.resize(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
        const json& call = (*it)[i];
        // Both fields default to an empty string. A missing method is an error at once, while an
        // empty target is handed to resolve like any other path.
        const std::string target = call.value("target", std::string());
        const std::string method = call.value("method", std::string());
        if (method.empty()) failf("{}: a call in \"{}\" names no method", ctx.file, key);
        out[i].method = method;
        out[i].arg = readArg(call);
        ctx.later([&slot = out[i], target, method, file = ctx.file, resolve = ctx.resolve] {
            Object* o = resolve(target);
            if (!o) failf("{}: a call to {} names no object {}", file, method, target);
            bool listed = false;
            // One behaviour that lists the method is enough, whichever of those on the object it
            // is.
            for (Behaviour* b : o->getAll<Behaviour>()) listed = listed || b->hasMethod(method);
            if (!listed)
                failf("{}: no behaviour on {} has the method {}", file, target.empty() ? o->name : target, method);
            // The target is filled in after both checks have passed, so a call whose check failed
            // keeps its slot unset.
            slot.target = o;
        });
    }
}

// The fields shared by Image, RawImage and Text; each of their readers calls this before reading
// its own.
void readGraphic(Graphic& g, const json& j) {
    readColor(j, "color", g.color);
    readIf(j, "raycast", g.raycastTarget);
    readIf(j, "enabled", g.enabled);
}

// The fields shared by Button, Toggle and InputField. The target graphic may sit on another
// object, so it is resolved later through readRef.
void readSelectable(Selectable& s, const json& j, LoadContext& ctx) {
    readIf(j, "interactable", s.interactable);
    readIf(j, "sinkBy", s.sinkBy);
    readRef(j, "targetGraphic", s.targetGraphic, ctx);
}

// Maps each kind name to a function that adds the component and then overwrites its defaults with
// what the JSON gives. The table is a local static, built on the first call, so it is ready even
// when that call comes during static initialisation, as it does from registered below.
const std::map<std::string, systems::ComponentReader>& readers() {
    static const std::map<std::string, systems::ComponentReader> table = {
        {"RectTransform",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<RectTransform>();
             readVec2(j, "anchorMin", c->anchorMin, ctx);
             readVec2(j, "anchorMax", c->anchorMax, ctx);
             readVec2(j, "pivot", c->pivot, ctx);
             readVec2(j, "pos", c->anchoredPosition, ctx);
             readVec2(j, "size", c->sizeDelta, ctx);
         }},
        {"Canvas",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<Canvas>();
             readIf(j, "order", c->sortingOrder);
             readIf(j, "enabled", c->enabled);
             readIf(j, "planeDistance", c->planeDistance);
             // A canvas without a "mode" is an overlay, the case in which no "camera" needs to be
             // written.
             c->mode = readEnum(j, "mode", CanvasMode::Overlay, kCanvasModes, ctx);
             readRef(j, "camera", c->camera, ctx);
         }},
        {"CanvasScaler",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<CanvasScaler>();
             readVec2(j, "reference", c->reference, ctx);
             readIf(j, "match", c->match);
             readIf(j, "expand", c->expand);
         }},
        {"Image",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<Image>();
             readGraphic(*c, j);
             // The sprite is optional, but one that is named must exist, or the load fails.
             if (j.contains("sprite"))
                 c->sprite = &requireResource(Resources::sprite(j["sprite"].get<std::string>()), j, "sprite", ctx);
             c->type = readEnum(j, "imageType", ImageType::Simple, kImageTypes, ctx);
             c->fillMethod = readEnum(j, "fillMethod", FillMethod::Horizontal, kFillMethods, ctx);
             readIf(j, "fillOrigin", c->fillOrigin);
             readIf(j, "fill", c->fillAmount);
             readIf(j, "preserveAspect", c->preserveAspect);
         }},
        {"RawImage",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<RawImage>();
             readGraphic(*c, j);
             if (j.contains("texture"))
                 c->texture = &requireResource(Resources::texture(j["texture"].get<std::string>()), j, "texture", ctx);
             // Unlike the vector fields, a value that is not a list of four is passed over here
             // and the component keeps its own uv.
             if (auto it = j.find("uv"); it != j.end() && it->is_array() && it->size() == 4)
                 c->uv =
                     Rect{(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
         }},
        {"Text",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<Text>();
             readGraphic(*c, j);
             readIf(j, "text", c->text);
             if (j.contains("font"))
                 c->font = &requireResource(Resources::font(j["font"].get<std::string>()), j, "font", ctx);
             readIf(j, "size", c->fontSize);
             // Writing the pair is what turns best fit on; there is no separate switch. The list
             // holds the smallest size first, so [10, 40] gives minSize 10 and maxSize 40.
             if (auto it = j.find("bestFit"); it != j.end()) {
                 if (!it->is_array() || it->size() != 2) failf("{}: \"bestFit\" must be [smallest, largest]", ctx.file);
                 c->bestFit = true;
                 c->minSize = (*it)[0].get<int>();
                 c->maxSize = (*it)[1].get<int>();
             }
             c->align = readEnum(j, "align", TextAlign::MiddleCenter, kAligns, ctx);
             readColor(j, "outline", c->outlineColor);
             readIf(j, "outlineWidth", c->outlineWidth);
             // An outline colour alone is enough to get an outline of width 1. A written width
             // wins, even 0, which is why the key is tested rather than the value.
             if (j.contains("outline") && !j.contains("outlineWidth")) c->outlineWidth = 1;
             readIf(j, "wrap", c->wrap);
             readIf(j, "lineSpacing", c->lineSpacing);
             readIf(j, "rich", c->richText);
         }},
        {"Button",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<Button>();
             readSelectable(*c, j, ctx);
             readCalls(j, "onClick", c->onClick, ctx);
         }},
        {"Toggle",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<Toggle>();
             readSelectable(*c, j, ctx);
             // Set directly in the field, not through setIsOn() as a click does; the group and the
             // calls are still unresolved at this point.
             readIf(j, "isOn", c->isOn);
             readRef(j, "group", c->group, ctx);
             readRef(j, "checkmark", c->checkmark, ctx);
             readCalls(j, "onValueChanged", c->onValueChanged, ctx);
         }},
        {"ToggleGroup", [](Object& o, const json& j,
                           LoadContext&) { readIf(j, "allowSwitchOff", o.add<ToggleGroup>()->allowSwitchOff); }},
        {"ScrollRect",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<ScrollRect>();
             readRef(j, "content", c->content, ctx);
             // The viewport may be left out: the scroll view then uses the RectTransform on its
             // own object.
             readRef(j, "viewport", c->viewport, ctx);
             readIf(j, "horizontal", c->horizontal);
             readIf(j, "vertical", c->vertical);
             readIf(j, "elastic", c->elastic);
             readIf(j, "elasticity", c->elasticity);
             readIf(j, "inertia", c->inertia);
             // The share of speed kept after one second of coasting, so values nearer 1 glide
             // further.
             readIf(j, "decelerationRate", c->decelerationRate);
             readIf(j, "wheelSensitivity", c->wheelSensitivity);
         }},
        {"Mask",
         [](Object& o, const json& j, LoadContext&) {
             auto* c = o.add<Mask>();
             readIf(j, "enabled", c->enabled);
             readIf(j, "showGraphic", c->showGraphic);
         }},
        {"VerticalLayout",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<VerticalLayout>();
             readIf(j, "enabled", c->enabled);
             readIf(j, "spacing", c->spacing);
             // Either all four sides are given or none; a shorter list is an error, not a partial
             // padding.
             if (auto it = j.find("padding"); it != j.end()) {
                 if (!it->is_array() || it->size() != 4)
                     failf("{}: \"padding\" must be [left, right, top, bottom]", ctx.file);
                 c->padLeft = (*it)[0].get<float>();
                 c->padRight = (*it)[1].get<float>();
                 c->padTop = (*it)[2].get<float>();
                 c->padBottom = (*it)[3].get<float>();
             }
             readIf(j, "controlChildWidth", c->controlChildWidth);
             readIf(j, "controlChildHeight", c->controlChildHeight);
             readIf(j, "expandWidth", c->expandWidth);
             c->childAlign = readEnum(j, "childAlign", TextAlign::UpperCenter, kAligns, ctx);
         }},
        {"SizeFitter",
         [](Object& o, const json& j, LoadContext&) {
             auto* c = o.add<SizeFitter>();
             readIf(j, "fitWidth", c->fitWidth);
             readIf(j, "fitHeight", c->fitHeight);
         }},
        {"CanvasGroup",
         [](Object& o, const json& j, LoadContext&) {
             auto* c = o.add<CanvasGroup>();
             readIf(j, "alpha", c->alpha);
             readIf(j, "interactable", c->interactable);
             readIf(j, "blocksRaycasts", c->blocksRaycasts);
         }},
        {"InputField",
         [](Object& o, const json& j, LoadContext& ctx) {
             auto* c = o.add<InputField>();
             readSelectable(*c, j, ctx);
             readIf(j, "text", c->text);
             // Counted in characters, not bytes, with 0 or less meaning no limit. A longer
             // starting text is accepted here and shortened when the field is shown.
             readIf(j, "characterLimit", c->characterLimit);
             readRef(j, "textComponent", c->textComponent, ctx);
             readRef(j, "placeholder", c->placeholder, ctx);
             readCalls(j, "onEndEdit", c->onEndEdit, ctx);
         }},
    };
    return table;
}

// Its initialiser does the registering, before main() in the usual case, and the value itself
// serves only to have something to initialise.
const bool registered = [] {
    for (const auto& [kind, reader] : readers()) systems::addComponentKind(kind, reader);
    systems::Hooks hooks;
    hooks.name = "canvases";
    // Ignores the time step it is given and passes the unscaled one, so the canvases keep reacting
    // while game time is slowed or stopped.
    hooks.frameStart = [](float) {
        ui::resetGuiPass();
        UiSystem::frameStart(Time::unscaledDeltaTime());
    };
    hooks.draw = [](FrameStats& stats) {
        // Overlays are drawn here when takeOverlaysDrawn() reports that they have not been drawn
        // yet. The second call's result is dropped: it is made to use up the mark of this drawing,
        // which would otherwise be found on the next frame.
        if (!ui::takeOverlaysDrawn()) {
            ui::drawOverlays(stats);
            ui::takeOverlaysDrawn();
        }
    };
    systems::add(std::move(hooks));
    return true;
}();

}  // namespace

}  // namespace eng
