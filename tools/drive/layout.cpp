// The driver's `layout` command: every widget the shown canvases drew, where it lies on the screen, and for
// texts how they were laid out, as one JSON line.

#include <cstdio>

#include "drive/driver.h"
#include "engine/ui/layout_report.h"

namespace drive {

namespace {

// The four numbers carry no keys, so whoever reads the JSON depends on this order.
nlohmann::json box(const eng::ui::ScreenBox& b) {
    return nlohmann::json::array({b.x, b.y, b.w, b.h});
}

const char* kindName(eng::ui::WidgetReport::Kind k) {
    switch (k) {
        case eng::ui::WidgetReport::Kind::Text:
            return "text";
        case eng::ui::WidgetReport::Kind::Image:
            return "image";
        case eng::ui::WidgetReport::Kind::RawImage:
            return "rawImage";
        case eng::ui::WidgetReport::Kind::Button:
            return "button";
    }
    // Reached only by a value outside the four kinds; as the switch has no default, a compiler
    // that checks switches can warn when a kind is added.
    return "";
}

nlohmann::json widgetJson(const eng::ui::WidgetReport& w) {
    nlohmann::json j = {{"kind", kindName(w.kind)}, {"path", w.path},      {"rect", box(w.rect)},
                        {"shown", box(w.shown)},    {"clip", box(w.clip)}, {"clipped", w.clipped}};
    // Other kinds end here with six keys, so a reader must look at `kind` before asking for
    // `text`, `ink` or `lines`.
    if (w.kind != eng::ui::WidgetReport::Kind::Text) return j;
    // Made an array outright so that a text without lines prints [] and not null.
    nlohmann::json lines = nlohmann::json::array();
    for (const eng::ui::DrawnLine& l : w.lines) lines.push_back({{"text", l.text}, {"afterSpace", l.afterSpace}});
    j["text"] = w.text;
    j["ink"] = box(w.ink);
    j["size"] = w.size;
    j["pixelSize"] = w.pixelSize;
    j["draws"] = w.draws;
    j["layouts"] = w.layouts;
    j["overflows"] = w.overflows;
    j["lines"] = lines;
    j["linesKnown"] = w.linesKnown;
    return j;
}

}  // namespace

void addLayoutCommand(Driver& d) {
    d.addCommand("layout", [](Driver& d, const std::vector<std::string>& w) {
        words(w, 1, 2, "layout [NAME]");
        // The frame drawn here is the one reported.
        d.frame(true);
        nlohmann::json canvases = nlohmann::json::array();
        for (const eng::ui::CanvasReport& c : eng::ui::reportLayout()) {
            nlohmann::json widgets = nlohmann::json::array();
            for (const eng::ui::WidgetReport& widget : c.widgets) widgets.push_back(widgetJson(widget));
            canvases.push_back({{"name", c.name},
                                {"order", c.sortingOrder},
                                {"camera", c.camera},
                                {"scale", c.scaleFactor},
                                {"widgets", widgets}});
        }
        // Without a NAME the `layout` key is still there, as an empty string, so reports have the
        // same top-level keys either way.
        nlohmann::json report = {{"layout", w.size() > 1 ? w[1] : ""},
                                 {"width", eng::Screen::width()},
                                 {"height", eng::Screen::height()},
                                 {"canvases", canvases}};
        // Without an indent, dump adds no line breaks and escapes those inside texts, so a report
        // stays on one line.
        std::printf("%s\n", report.dump().c_str());
        // Into a pipe, stdout is buffered in blocks: without the flush, a program reading along
        // could wait for this report until much later.
        std::fflush(stdout);
    });
}

}  // namespace drive
