/*
 * Gives the page's buttons one shared feedback, a vibration request followed by the click sound.
 */
#include "converter/page_buttons.h"

#include "shell/helpers.h"

namespace quillo::converter {

void page_button_feedback(shell::App& app) {
    shell::immersion_play_effect(app, kPageButtonVibrationMs);
    app.platform.play_sound("click");
}

}  // namespace quillo::converter
