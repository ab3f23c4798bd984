#pragma once
// The desktop build's layout aid for dialog widgets: Tab switches the layout mode (a press no
// longer acts, a drag moves the widget, snapping to the other widgets and to the room's vertical
// centre line, with guide lines); Home writes the widget's place, as an offset from the dialog's
// centre, into "dlg_layout.json" in the save area under its table and `ind`. Nothing reads that
// file at run time: it is what a developer copies into the dialog layouts.
#include <string>

#include "core/mtObj.h"

struct DlgLayoutFields {
    int ind = -1;          // index in the layout tool's position tables
    bool dev_mode = false; // the layout tool is on
    bool md = false;       // grabbed by the layout tool
    double md_x = 0, md_y = 0;
    double guide_x = -1, guide_y = -1; // the lines it snapped to while dragged; -1 none
};

constexpr int vk_tab = 9, vk_home = 36;
constexpr double dlg_layout_snap = 8; // room units

// Hooks for the widgets' own events; `table` is "get_btn_pos", "get_text_pos" or "get_pic_pos".
void dlg_layout_press(mtObj& w, DlgLayoutFields& f);
void dlg_layout_step(mtObj& w, DlgLayoutFields& f);
void dlg_layout_key(mtObj& w, DlgLayoutFields& f, int key, const std::string& table);
void dlg_layout_draw(const DlgLayoutFields& f);
