#pragma once
// Room changes as the games make them: to a room, covered by a transition (type -1 none, 1 a
// blurred slide, anything else a cross-fade), and with free true through rm_free_res, where every
// sprite on global.load_res is deleted before the target room is made.
void room_goto_ext(int target, int type = 0, bool free = false);

// rm_free_res: fits the view and counts a main-menu entry each time it is passed.
void rm_free_res_register();
int rm_free_res();
