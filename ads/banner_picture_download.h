// The download of the bottom banner's picture from the maker's server. It outlives the screen
// that started it, so an answer that comes after the interstitial was left is still kept in
// spr_addynamic, and a later visit does not fetch the picture again while it is under way.
#pragma once

#include "shell/app.h"

namespace quillo::ads {

class BannerPictureDownload final : public shell::Obj {
public:
    // Every download answers well within this; one that has not never will.
    static constexpr double kAnswerLimit = 60000;  // ms

    explicit BannerPictureDownload(shell::App& app) : Obj(app, "addynamic_download") {}

    engine::Request request;
    double start_time = 0;

    void on_create() override;
    void describe(engine::FieldSink& fields) const override;

private:
    // Keeps the picture unless one is held already, and goes.
    void take(const engine::PictureReply& reply);
};

// Starts the download unless the picture is held, the network is down or a download is under
// way.
void fetch_banner_picture(shell::App& app);

// Whether a download of the picture is under way.
bool banner_picture_coming(const shell::App& app);

}  // namespace quillo::ads
