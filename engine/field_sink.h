// Where an instance writes its own data fields by name, for whoever looks (the scenario runner
// turns them into JSON). A value is a real number, a whole number, a truth value, a text, a
// list of texts or nothing; set() picks by the value's type, so a whole number stays whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/requests.h"

namespace quillo::engine {

// A yes/no as the app's data model shows it, to the runner and in its JSON: the number 1 or 0.
constexpr int zero_one(bool yes) { return yes ? 1 : 0; }

class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void number(std::string_view name, double value) = 0;
    virtual void whole(std::string_view name, std::int64_t value) = 0;
    virtual void flag(std::string_view name, bool value) = 0;
    virtual void text(std::string_view name, std::string_view value) = 0;
    virtual void texts(std::string_view name, const std::vector<std::string>& values) = 0;
    virtual void null(std::string_view name) = 0;

    template <class T>
    void set(std::string_view name, const T& value) {
        if constexpr (std::is_same_v<T, bool>) flag(name, value);
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) whole(name, static_cast<std::int64_t>(value));
        else if constexpr (std::is_floating_point_v<T>) number(name, value);
        else if constexpr (std::is_same_v<T, std::vector<std::string>>) texts(name, value);
        else text(name, std::string_view(value));
    }
    // A request under way as its id, one that is not as nothing.
    void request(std::string_view name, const Request& r) {
        if (r.pending()) whole(name, r.id());
        else null(name);
    }
};

}  // namespace quillo::engine
