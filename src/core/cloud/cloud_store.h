#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

// The way to the other devices of a player. Each device publishes one document and reads the others'.
class CloudLink {
public:
    struct Document {
        std::string device;
        std::string text;
    };

    virtual ~CloudLink() = default;

    // False when there is no cloud to sign in to.
    virtual bool SignIn() = 0;
    // The device that this one's data was copied from, or "". What the data holds as this device's own is that
    // device's, and it speaks for itself in the cloud.
    virtual std::string FormerDevice() const = 0;
    virtual void Publish(const std::string& text) = 0;
    virtual std::vector<Document> FetchOthers() = 0;
    virtual void ShowLeaderboards() = 0;
};

// Named variables that are kept on the device and, while signed in, merged with those of other devices.
class CloudStore {
public:
    enum class Rule {
        kLatest,    // the value set last wins
        kHighest,   // only ever rises
        kLowest,    // only ever falls
        kCurrency,  // the default plus every device's own net gain; never below zero
    };

    // Takes its stored value, if there is one that can be read.
    void Declare(const std::string& key, Rule rule, KeyValueStore::Value initial);

    KeyValueStore::Value Get(const std::string& key);
    void Set(const std::string& key, KeyValueStore::Value value);
    std::vector<std::string> Keys() const;

    // Until this is called, what was set lives in memory only.
    void Save();

    void Initialize(bool cloudSave, bool autoSignIn, bool autoLoad);
    void SignOut() { signedIn_ = false; }
    bool IsSignedIn() const { return signedIn_; }

    // Publishes and fetches when it is time to. Call it between frames, once the last one is committed.
    void Synchronise();

    Event<const std::vector<std::string>&> onNewValues;
    Event<> onInitialized;

    // One variable as a device knows it.
    struct Variable {
        Rule rule;
        KeyValueStore::Value value;  // of a currency: its default
        int64_t setAt = 0;           // ticks; 0 until someone sets it
        double ownNet = 0;
        std::map<std::string, double> otherNets = {};
    };

private:
    void Fetch();

    std::map<std::string, Variable> variables_;
    std::map<std::string, std::string> lastSeen_;  // each device's document
    bool signedIn_ = false;
    bool loadsAutomatically_ = false;
    bool unpublished_ = false;
    double nextExchange_ = 0;
};
