// What every scale screen shares, for the scales to use: the tare and units buttons, the
// reading format and the scale buttons' labels.
#pragma once

#include "scales/common/btn_tare.h"
#include "scales/common/btn_units.h"
#include "scales/common/button_label.h"
#include "scales/common/reading_format.h"
