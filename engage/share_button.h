// The share and social buttons. Each opens one outside page in a new window after a short
// vibration (Android only) and the click; none changes a setting.
//
//   | Button          | Vibration | Page opened                       |
//   |-----------------|-----------|-----------------------------------|
//   | btn_share       | 60 ms     | the app's rate-and-share page     |
//   | btn_twitter     | 60 ms     | the maker's profile on Twitter    |
//   | btn_twitter_vml | 38 ms     | the maker's profile on TikTok     |
//   | btn_facebook    | 38 ms     | the app's page on Facebook        |
#pragma once

#include <string>

#include "shell/app.h"

namespace quillo::engage {

class ShareButton final : public shell::Obj {
public:
    void describe_semantics(engine::SemanticList& out) const override;
    enum class Kind { share, twitter, twitter_vml, facebook };
    ShareButton(shell::App& app, Kind kind);

    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;

    const Kind kind;

private:
    std::string page() const;
};

}  // namespace quillo::engage
