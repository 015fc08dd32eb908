// The converter page's three fields, found on the current screen: what a conversion reads and
// a swap changes. A field that is not there is nullptr.
#pragma once

#include "engine/engine.h"

namespace quillo::converter {

class txt_from;
class txt_units;

struct PageFields {
    txt_from* value = nullptr;
    txt_units* from = nullptr;
    txt_units* to = nullptr;

    bool complete() const { return value && from && to; }
};

PageFields find_page_fields(const engine::Engine& engine);

}  // namespace quillo::converter
