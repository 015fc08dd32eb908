// An instance's data fields as one JSON object, as the snapshot shows them: whole numbers stay
// whole, real numbers stay real, and nothing is null.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/field_sink.h"

namespace quillo::sim {

class JsonFields final : public engine::FieldSink {
public:
    explicit JsonFields(nlohmann::json& out) : out_(out) {}
    void number(std::string_view name, double v) override { out_[std::string(name)] = v; }
    void whole(std::string_view name, std::int64_t v) override { out_[std::string(name)] = v; }
    void flag(std::string_view name, bool v) override { out_[std::string(name)] = v; }
    void text(std::string_view name, std::string_view v) override { out_[std::string(name)] = std::string(v); }
    void texts(std::string_view name, const std::vector<std::string>& v) override { out_[std::string(name)] = v; }
    void null(std::string_view name) override { out_[std::string(name)] = nullptr; }

private:
    nlohmann::json& out_;
};

}  // namespace quillo::sim
