/*
 * Keeps named variables in memory, stores each as a JSON record in the device's saved copy, and
 * merges the records of other devices into them by each variable's rule. A key must be declared
 * first, since Get and Set throw for an unknown one. Save writes memory to the saved copy and
 * marks it as unpublished. Synchronise publishes that copy and, when the interval has passed, may
 * call Fetch, which merges, saves and reports the changed keys.
 */
#include "core/cloud/cloud_store.h"

#include <climits>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;
using Rule = CloudStore::Rule;
using Variable = CloudStore::Variable;

constexpr double kExchangeInterval = 10;  // seconds

// A default of 25, an own net of 10 and another device's net of -5 give 30. The sum is a double,
// so it may pass the range of an int.
double Total(const Variable& currency) {
    double total = std::get<int>(currency.value) + currency.ownNet;
    for (const auto& [device, net] : currency.otherNets) total += net;
    return total;
}

// A currency's record leaves out the default, which comes from Declare again; the other rules
// store the value with its time.
Json ToJson(const Variable& variable) {
    if (variable.rule == Rule::kCurrency) return {{"net", variable.ownNet}, {"others", variable.otherNets}};
    return {{"value", std::visit([](const auto& value) { return Json(value); }, variable.value)},
            {"setAt", variable.setAt}};
}

// Throws on a magnitude above four times INT_MAX. Declare then falls back to the default, and
// Fetch skips that device's whole document.
double Bounded(const Json& number) {
    const double value = number.get<double>();
    if (std::abs(value) > 4. * INT_MAX) throw std::range_error("a number is out of range");
    return value;
}

// Reads a record as a variable of the same kind as `model`. Throws when it is not one.
Variable FromJson(const Json& record, Variable model) {
    if (model.rule == Rule::kCurrency) {
        model.ownNet = Bounded(record.at("net"));
        for (const auto& [device, net] : record.at("others").items()) model.otherNets[device] = Bounded(net);
        return model;
    }
    if (std::holds_alternative<int>(model.value)) {
        model.value = int(std::clamp<double>(Bounded(record.at("value")), INT_MIN, INT_MAX));
    } else {
        model.value = record.at("value").get<std::string>();
    }
    if (!record.at("setAt").is_number_integer()) throw std::range_error("a time is not a whole number");
    // The upper bound leaves room for the increment by which Set moves a time past the one it
    // replaces.
    model.setAt = std::clamp<int64_t>(record.at("setAt"), 0, INT64_MAX / 2);
    return model;
}

bool Accepts(const Variable& variable, const KeyValueStore::Value& value) {
    return variable.rule == Rule::kHighest ? value > variable.value
                                           : variable.rule != Rule::kLowest || value < variable.value;
}

// Returns whether the value changed.
bool Merge(Variable& ours, const Variable& theirs, const std::string& device) {
    // Replaces that device's net instead of adding to it, so a net that is fetched twice counts
    // once. What the sender knows of third devices is ignored, as each device reports its own net.
    if (ours.rule == Rule::kCurrency) return std::exchange(ours.otherNets[device], theirs.ownNet) != theirs.ownNet;
    // Under kLatest a time of 0 never wins, so an untouched default elsewhere cannot replace a
    // value. The highest and lowest rules compare values and ignore the time.
    const bool wins =
        ours.rule == Rule::kLatest ? theirs.setAt != 0 && theirs.setAt >= ours.setAt : Accepts(ours, theirs.value);
    if (!wins) return false;
    ours.setAt = theirs.setAt;
    return std::exchange(ours.value, theirs.value) != theirs.value;
}

}  // namespace

void CloudStore::Declare(const std::string& key, Rule rule, KeyValueStore::Value initial) {
    Variable variable{rule, std::move(initial)};
    if (const KeyValueStore& copy = Use<Storage>().cloudCopy; copy.Has(key)) {
        try {
            variable = FromJson(Json::parse(copy.GetString(key)), variable);
        } catch (const std::exception& error) {
            LogWarning("The stored \"{}\" cannot be read and counts as missing: {}", key, error.what());
        }
    }
    // Once only: afterwards the former device is among the others.
    const std::string former = Use<CloudLink>().FormerDevice();
    // Moving the net keeps the total: an own net of 40 becomes 0 here and 40 under the former
    // device. Its next document then replaces that 40, where an own net would have been counted a
    // second time.
    if (rule == Rule::kCurrency && !former.empty() && !variable.otherNets.contains(former))
        variable.otherNets[former] = std::exchange(variable.ownNet, 0);
    variables_.insert_or_assign(key, variable);
}

// Reading a currency can change it. With a default of 25 and nets of -25 here and -25 elsewhere
// the total is -25, so the own net is raised to 0 and the result is 0.
KeyValueStore::Value CloudStore::Get(const std::string& key) {
    Variable& variable = variables_.at(key);
    if (variable.rule != Rule::kCurrency) return variable.value;
    // Two devices may have spent the same coins.
    variable.ownNet -= std::min(0., Total(variable));
    return int(std::min<double>(Total(variable), INT_MAX));
}

// Throws for a value of another type, but silently drops one that the rule refuses, such as a
// lower number under kHighest.
void CloudStore::Set(const std::string& key, KeyValueStore::Value value) {
    Variable& variable = variables_.at(key);
    if (value.index() != variable.value.index()) throw std::invalid_argument("\"" + key + "\" holds another type");
    if (variable.rule == Rule::kCurrency) {
        // The wanted balance becomes a change of this device's net: with a total of 30, setting 20
        // lowers the net by 10. A negative balance counts as 0.
        variable.ownNet += std::max(0, std::get<int>(value)) - Total(variable);
    } else if (Accepts(variable, value)) {
        variable.value = std::move(value);
        // Later than whatever it replaces, even if this device's clock is behind.
        variable.setAt = std::max(Use<Clock>().UtcNow().ticks.count(), variable.setAt + 1);
    }
}

std::vector<std::string> CloudStore::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, variable] : variables_) keys.push_back(key);
    return keys;
}

void CloudStore::Save() {
    for (const auto& [key, variable] : variables_) {
        // By default dump throws on text that is not valid UTF-8; with this handler the bad bytes
        // are replaced and the save goes on.
        Use<Storage>().cloudCopy.Set(key, ToJson(variable).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    unpublished_ = true;
}

void CloudStore::Initialize(bool cloudSave, bool autoSignIn, bool autoLoad) {
    signedIn_ = cloudSave && autoSignIn && Use<CloudLink>().SignIn();
    loadsAutomatically_ = autoLoad;
    if (signedIn_) {
        // Fetched before saving, so that the saved copy already holds what the other devices
        // contributed.
        if (autoLoad) Fetch();
        Save();
    }
    World::Current().Post([this] { onInitialized(); });
}

void CloudStore::Synchronise() {
    const bool due = World::Current().Time() >= nextExchange_;
    if (!signedIn_ || !(due || unpublished_)) return;
    // What is published is the device's saved copy: a value that was set but not saved stays private.
    Json document = Json::object();
    for (const auto& [key, record] : Use<Storage>().cloudCopy.All()) {
        const auto* text = std::get_if<std::string>(&record);
        // Parsing would throw on a damaged record, so it is left out and the others are still
        // published.
        if (text && Json::accept(*text)) document[key] = Json::parse(*text);
    }
    Use<CloudLink>().Publish(document.dump());
    unpublished_ = false;
    // A new save is published without waiting for the interval, but fetching keeps to it.
    if (!due) return;
    nextExchange_ = World::Current().Time() + kExchangeInterval;
    if (loadsAutomatically_) Fetch();
}

void CloudStore::Fetch() {
    std::vector<std::string> changed;
    for (const auto& [device, text] : Use<CloudLink>().FetchOthers()) {
        // An unchanged document has been dealt with already. Its text is remembered before it is
        // parsed, so a damaged one is logged once and not at every fetch.
        if (const auto seen = lastSeen_.find(device); seen != lastSeen_.end() && seen->second == text) continue;
        lastSeen_[device] = text;
        // All of a document is read before any of it is merged.
        std::map<std::string, Variable> theirs;
        try {
            const auto document = Json::parse(text).get<Json::object_t>();
            for (const auto& [key, ours] : variables_) {
                if (document.contains(key)) theirs.emplace(key, FromJson(document.at(key), ours));
            }
        } catch (const std::exception& error) {
            LogWarning("The cloud save of device {} is skipped: {}", device, error.what());
            continue;
        }
        for (const auto& [key, variable] : theirs) {
            // Merge stands first so that it runs for each key; the count only keeps a key that two
            // devices changed from being listed twice.
            if (Merge(variables_.at(key), variable, device) && std::ranges::count(changed, key) == 0)
                changed.push_back(key);
        }
    }
    if (changed.empty()) return;
    Save();
    onNewValues(changed);
}
