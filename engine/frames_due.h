// How far ahead the runtime's next change is, which lets a frame loop sleep through the frames
// that would change nothing. Counted over the active instances: each running timer fires in as
// many frames as it has left; an animated picture changes when its image index reaches the next
// whole frame; a step changes what its kind says (Instance::frames_until_step_changes). After a
// frame in which something happened (input, an answer, a timer that fired, a screen change) the
// next few frames run one by one, however idle the instances say they are, so that whatever the
// change set going settles first; so does a release the keyboard still owes, a destroy or screen
// change under way and an answer waiting for an asker that is active again.
#pragma once

#include "engine/instance.h"

namespace quillo::engine {

// Frames one by one after something happened.
inline constexpr int kSettleFrames = 3;

// Frames until the picture the instance shows changes by its animation (image_index advanced
// by image_speed, as the frame does, to another whole frame); kNothingDue when it does not
// animate. A change further than a few seconds away counts as due then, to be looked at again.
int frames_until_picture_changes(const Instance& inst);

}  // namespace quillo::engine
