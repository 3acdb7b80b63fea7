/*
 * Writes event parameters as compact JSON text.
 */
#include "services/analytics/sdks.h"

#include <nlohmann/json.hpp>

namespace Larkspan {

std::string ToJsonText(const EventParameters& parameters) {
    auto object = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // Keeps each value's JSON type; a repeated name overwrites the earlier value in its place.
        std::visit([&](const auto& value) { object[parameter.first] = value; }, parameter.second);
    }
    return object.dump();
}

}  // namespace Larkspan
