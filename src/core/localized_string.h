#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

// Looks texts up by key. On a label whose text is a key, it shows that key's text and follows the language.
class LocalizedString : public Component {
public:
    // The prefix of the country last played. Its workbook is asked before the common one.
    static std::string& volume();
    static void SetVolume(const std::string& prefix) { volume() = prefix; }
    static std::string GetVolume() { return volume(); }

    // A key that no sheet has gives the key itself, or "" with `returnEmpty`. An empty cell gives "".
    static std::string Localize(const std::string& key, bool returnEmpty = false);
    static std::string LocalizeCommon(const std::string& key, bool returnEmpty = false);

    // In that country's workbook, then in the common one.
    static std::string LocalizeUSA(const std::string& key, bool returnEmpty = false);
    static std::string LocalizeEngland(const std::string& key, bool returnEmpty = false);
    static std::string LocalizeAustralia(const std::string& key, bool returnEmpty = false);
    static std::string LocalizeJapan(const std::string& key, bool returnEmpty = false);
    static std::string LocalizeMexico(const std::string& key, bool returnEmpty = false);
    static std::string LocalizeFrance(const std::string& key, bool returnEmpty = false);
    static std::string LocalizeItaly(const std::string& key, bool returnEmpty = false);

    void LocalizeNow();
    void UpdateFromKey(std::string theKey);

    void Start() override;
    void Update() override;

private:
    std::string key;
    std::optional<std::string> langID;
    Handle<Text> label_;
};

inline std::string Localize(const std::string& key) {
    return LocalizedString::Localize(key);
}
