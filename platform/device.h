// What the system says about the device the app runs on. The app asks os() and branches on
// the answer; it never compiles differently per system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillo::platform {

enum class Os : std::uint8_t { android, ios, windows, winphone };
const char* os_name(Os os);
std::optional<Os> os_from_name(std::string_view name);

class Device {
public:
    virtual ~Device() = default;
    virtual Os os() const = 0;
    // The model's name as the system gives it ("Pixel 7").
    virtual std::string device_name() const = 0;
    virtual bool is_tablet() const = 0;
    // On Android the system's release ("13") and API level ("33"); empty elsewhere.
    virtual std::string android_release() const = 0;
    virtual std::string android_version() const = 0;
};

}  // namespace quillo::platform
