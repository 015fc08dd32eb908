#include "ads/banner_picture_download.h"

namespace quillo::ads {

void BannerPictureDownload::on_create() {
    persistent = true;
    visible = false;
    start_time = platform().clock().now_ms();
    engine().download_picture(*this, request, app.config.server + "/appads/ads/VML_320_AD1.jpg",
                              [this](const engine::PictureReply& r) { take(r); });
}

void BannerPictureDownload::take(const engine::PictureReply& r) {
    engine().destroy(*this);
    if (!r.ok) return;
    if (st().spr_addynamic == 0)
        st().spr_addynamic = r.picture;
    else
        platform().pictures().free_picture(r.picture);
}

void BannerPictureDownload::describe(engine::FieldSink& f) const {
    f.set("request", request.pending());
    f.set("start_time", start_time);
}

void fetch_banner_picture(shell::App& app) {
    if (auto* under_way = app.engine.find<BannerPictureDownload>()) {
        if (app.platform.clock().now_ms() - under_way->start_time < BannerPictureDownload::kAnswerLimit) return;
        app.engine.destroy(*under_way);
    }
    if (app.state.spr_addynamic != 0 || !app.platform.network().network_up()) return;
    app.engine.create<BannerPictureDownload>(0, 0, app);
}

bool banner_picture_coming(const shell::App& app) {
    const auto* under_way = app.engine.find<BannerPictureDownload>();
    return under_way && under_way->request.pending();
}

}  // namespace quillo::ads
