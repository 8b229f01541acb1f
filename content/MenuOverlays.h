#pragma once
// MenuOverlays: the layouts drawn over the pages of the main scene, each built under its page
// root from its own file: the top bar (ui/top_menu.json, the bar on "ContainTopMenuCamera" with
// its drop-down and dialogs), the reward pop-up (ui/get_item.json, wiring the GetItemsController
// of Modules::containGetItem) and the toast (ui/notice.json, wiring the NoticeController of
// Modules::containNotice). The menu's rate, share and invite buttons open the bar's dialogs: the
// page's fields are pointed at the same objects.

#include "engine/core/World.h"

namespace qv {

class PageMainGame;

class MenuOverlays final {
public:
    static constexpr const char* kTopMenuFile = "ui/top_menu.json";
    static constexpr const char* kGetItemFile = "ui/get_item.json";
    static constexpr const char* kNoticeFile = "ui/notice.json";

    static void Build(engine::World& world, PageMainGame& page);
};

}  // namespace qv
