// The motion sensor, as far as the scales use it.
#pragma once

namespace quillo::platform {

class TiltSensor {
public:
    virtual ~TiltSensor() = default;
    // The tilt towards the user, -1..1; 0 when there is no sensor.
    virtual double tilt_y() const = 0;
};

}  // namespace quillo::platform
