/*
 * Finds the text for a key in the player's language, first in the workbook of the current country
 * and then in the common one. Localize chooses the country's function by the stored prefix, that
 * function goes through CountryText and LookUp, and LocalizeCommon is the last stop, where a
 * missing key is settled. As a component, it takes its key from the label in Start and translates
 * again in Update when the player's language changes.
 */
#include "core/localized_string.h"

#include "content/australia/australia.h"
#include "content/england/england.h"
#include "content/france/france.h"
#include "content/italy/italy.h"
#include "content/japan/japan.h"
#include "content/mexico/mexico.h"
#include "content/usa/usa.h"
#include "core/data/data.h"
#include "core/player/player.h"

namespace {

struct CurrentVolume {
    std::string prefix;
};

// Holder needs a static lang() sheet that can be searched by key and has en, nl, de and fr
// columns. None means that there is no such row, which callers must tell apart from an empty cell.
template <class Holder>
std::optional<std::string> LookUp(const std::string& key) {
    const auto* row = Holder::lang().Item(key);
    if (!row) return std::nullopt;
    const std::string& lang = Player::player->lang;
    // A language without a column here, such as the "es" that a player may start with, reads the
    // English one.
    return std::string(lang == "nl" ? row->nl : lang == "de" ? row->de : lang == "fr" ? row->fr : row->en);
}

template <class Country>
std::string CountryText(const std::string& key, bool returnEmpty) {
    const auto text = LookUp<Country>(key);
    // Only a missing row leads on to the common workbook; an empty cell in the country's sheet
    // ends the search.
    return text ? *text : LocalizedString::LocalizeCommon(key, returnEmpty);
}

}  // namespace

std::string& LocalizedString::volume() {
    return RunState<CurrentVolume>().prefix;
}

std::string LocalizedString::Localize(const std::string& key, bool returnEmpty) {
    // The names must match the prefixes passed to SetVolume, letter for letter. A prefix that is
    // not listed goes straight to the common workbook.
    static const std::map<std::string, decltype(&LocalizeUSA)> countries = {
        {"usa", LocalizeUSA},     {"england", LocalizeEngland}, {"australia", LocalizeAustralia},
        {"japan", LocalizeJapan}, {"mexico", LocalizeMexico},   {"france", LocalizeFrance},
        {"italy", LocalizeItaly}};
    const auto country = countries.find(volume());
    return (country == countries.end() ? LocalizeCommon : country->second)(key, returnEmpty);
}

std::string LocalizedString::LocalizeUSA(const std::string& key, bool returnEmpty) {
    return CountryText<USA>(key, returnEmpty);
}

std::string LocalizedString::LocalizeEngland(const std::string& key, bool returnEmpty) {
    return CountryText<England>(key, returnEmpty);
}

std::string LocalizedString::LocalizeAustralia(const std::string& key, bool returnEmpty) {
    return CountryText<Australia>(key, returnEmpty);
}

std::string LocalizedString::LocalizeJapan(const std::string& key, bool returnEmpty) {
    return CountryText<Japan>(key, returnEmpty);
}

std::string LocalizedString::LocalizeMexico(const std::string& key, bool returnEmpty) {
    return CountryText<Mexico>(key, returnEmpty);
}

std::string LocalizedString::LocalizeFrance(const std::string& key, bool returnEmpty) {
    return CountryText<France>(key, returnEmpty);
}

std::string LocalizedString::LocalizeItaly(const std::string& key, bool returnEmpty) {
    return CountryText<Italy>(key, returnEmpty);
}

std::string LocalizedString::LocalizeCommon(const std::string& key, bool returnEmpty) {
    return LookUp<Data>(key).value_or(returnEmpty ? "" : key);
}

void LocalizedString::Start() {
    label_ = GetNode().TryGet<Text>();
    if (!label_) {
        Log("LocalizedString has no text component for :{}", GetNode().name);
        return;
    }
    // The text that the label carries at this moment becomes the key, and the translation then
    // overwrites it.
    UpdateFromKey(label_->text);
}

void LocalizedString::UpdateFromKey(std::string theKey) {
    key = std::move(theKey);
    LocalizeNow();
}

void LocalizedString::LocalizeNow() {
    if (!label_) return;
    const std::string text = Localize(key);
    // An empty translation shows the key, so a gap in a sheet does not blank the label.
    label_->text = text.empty() ? key : text;
}

void LocalizedString::Update() {
    // langID holds no value at first, so the first update with a player present translates the
    // label whatever the language is.
    if (!Player::player || langID == Player::player->lang) return;
    langID = Player::player->lang;
    LocalizeNow();
}
