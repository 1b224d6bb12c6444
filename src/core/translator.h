#pragma once
// The string table of one language, built from the translations asset "Info/TranslationDATAS": an XML
// document whose root holds one element per language ("English", "Spanish", ...), each holding items with
// a "name" attribute (the key) and their text. A language the asset lacks gets the English table.

#include <string>
#include <unordered_map>

class KRX_Translator {
public:
    static constexpr const char* kAsset = "Info/TranslationDATAS";

    KRX_Translator(const std::string& xmlText, const std::string& language, bool web);

    std::unordered_map<std::string, std::string> Strings;

    void setLanguage(const std::string& xmlText, const std::string& language);
    void setLanguageWeb(const std::string& xmlText, const std::string& language);
    // The key's text; a missing key logs and gives the empty text (no fallback to English).
    std::string getString(const std::string& name) const;
};
