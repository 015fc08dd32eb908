// The comparisons of `expect`: a dotted path into the snapshot, an operator and a JSON value.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace quillo::sim {

struct Expectation {
    std::string path;
    std::string op;
    nlohmann::json expected;
};

// PATH OP VALUE, where VALUE is the rest of the line after OP: JSON, or a bare word taken as a
// string. nullopt (with a message) for an unknown operator or a bad regular expression.
std::optional<Expectation> parse_expectation(const std::string& path, const std::string& op,
                                             const std::string& rest_after_verb, std::string& error);
// The value at a dotted path; `.length` of an array or a string is its length; missing is null.
nlohmann::json resolve_path(const nlohmann::json& root, const std::string& path);
bool holds(const Expectation& e, const nlohmann::json& actual);

}  // namespace quillo::sim
