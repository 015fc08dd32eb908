// The settings file as this run last read or stored it, for the times the platform cannot give
// or take it: a store that fails (a full disk, a removed data folder, the page's storage at its
// quota) and a file gone from under the run (its folder removed). What the run could not store
// is read in the file's place, so what the user did stays in force for the run, and the file
// stays as it was, whole; every later store tries the platform again, and the first that
// succeeds ends it. The user is told once, in a message, that settings cannot be saved and why;
// a failure after a successful store is news again.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/storage.h"
#include "shell/ini_file.h"

namespace quillo::shell {

class KnownSettings {
public:
    // The message goes through the runtime's message dialog; without one it is not shown.
    explicit KnownSettings(engine::Engine* notices = nullptr) : notices_(notices) {}

    // The settings as last read or stored; nullptr before the first read.
    const std::shared_ptr<const IniDocument>& doc() const { return doc_; }
    // Whether they are settings the platform could not store.
    bool unsaved() const { return unsaved_; }
    // The settings as read from the platform.
    void read(std::shared_ptr<const IniDocument> doc) { doc_ = std::move(doc); }
    // What a store of `doc` came to.
    void stored(platform::StoreOutcome outcome, std::shared_ptr<const IniDocument> doc);

private:
    engine::Engine* notices_;
    std::shared_ptr<const IniDocument> doc_;
    bool unsaved_ = false;
    bool told_ = false;
};

// What the user is told when settings cannot be saved, for why the store failed.
std::string settings_not_saved_message(platform::StoreOutcome why);

}  // namespace quillo::shell
