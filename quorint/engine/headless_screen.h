// A screen with no window: answers the game's questions like a computer player
// would, and keeps the notices it was shown.
#pragma once

#include <string>
#include <vector>

#include "screen.h"

namespace quorint {

class HeadlessScreen : public Screen {
  public:
    // 九種倒牌 is declined (computer players never declare it); robbing a kan and a
    // 流し満貫 are taken.
    bool Ask(Question q, std::string_view) override { return q != Question::Kyuusyu; }
    void Notice(std::string_view text, std::string_view, NoticeKind) override {
        notices.emplace_back(text);
    }
    void ThinkError(std::string_view text) override { thinkErrors.emplace_back(text); }

    std::vector<std::string> notices;
    std::vector<std::string> thinkErrors;
};

}  // namespace quorint
