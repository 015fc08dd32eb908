#include "ads/addynamic_download.h"

namespace quillo::ads {

void addynamic_download::on_create() {
    persistent = true;
    visible = false;
    start_time = platform().now_ms();
    request = platform().download_picture(app.config.server + "/appads/ads/VML_320_AD1.jpg");
}

void addynamic_download::on_async(const platform::AsyncResult& r) {
    if (r.kind != platform::AsyncResult::Kind::image || r.handle != request) return;
    request = platform::kNoHandle;
    engine().destroy(*this);
    if (!r.ok) return;
    if (st().spr_addynamic == 0)
        st().spr_addynamic = r.picture;
    else
        platform().free_picture(r.picture);
}

void addynamic_download::describe(engine::FieldSink& f) const {
    f.set("request", request != platform::kNoHandle);
    f.set("start_time", start_time);
}

platform::Handle fetch_banner_picture(shell::App& app) {
    if (auto* under_way = app.engine.find<addynamic_download>()) {
        if (app.platform.now_ms() - under_way->start_time < addynamic_download::kAnswerLimit) return under_way->request;
        app.engine.destroy(*under_way);
    }
    if (app.state.spr_addynamic != 0 || !app.platform.network_up()) return platform::kNoHandle;
    return app.engine.create<addynamic_download>(0, 0, app).request;
}

}  // namespace quillo::ads
