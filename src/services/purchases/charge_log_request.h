#pragma once

#include "services/outcome.h"
#include "services/purchases/store.h"

namespace Larkspan {

// The report of a purchase to our backend. It is built anew for every send.
struct ChargeLogRequest {
    // Answers whether the backend accepted it. Throws when the product's receipt cannot be read.
    static void Send(const Product& product, Completion<bool> done);
};

}  // namespace Larkspan
