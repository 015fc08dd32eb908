#include "shell/known_settings.h"

namespace quillo::shell {

void KnownSettings::stored(platform::StoreOutcome outcome, std::shared_ptr<const IniDocument> doc) {
    doc_ = std::move(doc);
    unsaved_ = outcome != platform::StoreOutcome::stored;
    if (!unsaved_) {
        told_ = false;
        return;
    }
    if (told_) return;
    told_ = true;
    if (notices_) notices_->show_notice(settings_not_saved_message(outcome));
}

std::string settings_not_saved_message(platform::StoreOutcome why) {
    using platform::StoreOutcome;
    const char* reason = "the storage failed to write them";
    switch (why) {
        case StoreOutcome::storage_full: reason = "the storage is full"; break;
        case StoreOutcome::folder_missing: reason = "the app's data folder is gone"; break;
        case StoreOutcome::not_permitted: reason = "the storage lets the app write nothing"; break;
        case StoreOutcome::stored:
        case StoreOutcome::failed: break;
    }
    return std::string("Settings cannot be saved: ") + reason + "! Your changes are kept until the app is closed.";
}

}  // namespace quillo::shell
