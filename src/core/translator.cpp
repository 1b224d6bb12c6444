/*
 * Parses the XML and flattens each item of one language element into a plain string, so later
 * lookups need no document. Both ways of loading end in setLanguage, which replaces the whole
 * table. getString only reads that table.
 */
#include "core/translator.h"

#include <pugixml.hpp>

#include "engine/engine.h"

namespace {

// Walks depth first, so text inside nested elements lands in reading order; comments and other
// node kinds add nothing.
void appendText(const pugi::xml_node& node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            appendText(child, out);
    }
}

}  // namespace

KRX_Translator::KRX_Translator(const std::string& xmlText, const std::string& language, bool web) {
    if (web)
        setLanguageWeb(xmlText, language);
    else
        setLanguage(xmlText, language);
}

void KRX_Translator::setLanguage(const std::string& xmlText, const std::string& language) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(xmlText.data(), xmlText.size());
    if (!parsed) eng::failf("{}: not well-formed XML at byte {}: {}", kAsset, parsed.offset, parsed.description());
    // The old keys must go first, since emplace below would otherwise keep the previous language's
    // texts.
    Strings.clear();
    pugi::xml_node root = doc.document_element();
    pugi::xml_node lang = root.child(language.c_str());
    if (!lang) {
        // English itself has no fallback: without this check the call below would repeat itself
        // without end.
        if (language == "English") eng::failf("{}: the English texts are missing", kAsset);
        setLanguage(xmlText, "English");
        eng::warn("The specified language does not exist: {}", language);
        return;
    }
    for (pugi::xml_node item : lang.children()) {
        if (item.type() != pugi::node_element) continue;
        std::string text;
        appendText(item, text);
        // pugixml reads a missing attribute as empty text, so an item without a name is stored
        // under the empty key.
        if (!Strings.emplace(item.attribute("name").value(), text).second)
            eng::warn("{}: key \"{}\" appears twice in {}; the first is kept", kAsset, item.attribute("name").value(),
                      language);
    }
}

void KRX_Translator::setLanguageWeb(const std::string& xmlText, const std::string& language) {
    setLanguage(xmlText, language);
}

std::string KRX_Translator::getString(const std::string& name) const {
    auto it = Strings.find(name);
    if (it != Strings.end()) return it->second;
    eng::warn("The specified string does not exist: {}", name);
    return {};
}
