// What every scale screen shares, for the scales to use: the tare and units buttons, the
// reading format and the scale buttons' labels.
#pragma once

#include "scales/common/reading_format.h"
#include "scales/common/scale_buttons.h"
