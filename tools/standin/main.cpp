// standin_gen <data-dir> <out-dir>: builds the stand-in asset pack, so every screen of the game
// runs, looks and sounds like something without the real art.
//
// The data dir holds one JSON file per subsystem (core.json, text.json, shell.json, ...); each
// entry is one file of the game, written under out-dir at its game path:
//
//   {"languages": ["en", "fr"],              voices go to every listed language folder;
//                                            "en" is built in, every other one is a pack
//    "packs": ["games/dino"],                pack folders that exist even while empty
//    "pictures": [{"file": "UI/menu/btn.png", "w": 200, "h": 120,      w x h is one frame
//                  "frames": 1, "colour": "#55aa33", "shape": "rect|circle|roundrect|frame",
//                  "pack": "games/dino", "note": "why this size"}],
//    "skeletons": [{"file": "UI/menu/train.json", "w": 190, "h": 160,
//                   "animations": {"idle": 2.0, "action": 1.0},        seconds
//                   "events": [{"anim": "action", "name": "step", "time": 0.5}],
//                   "skins": ["red"], "bones": [...], "slots": [...]}],
//    "sounds": [{"file": "snd/snd_menu_music.ogg", "length": 4.0, "kind": "tone|silence"}],
//    "voices": [{"file": "common/gc_inspiration_1.ogg", "length": 1.2, "langs": ["en", "fr"]}]}
//
// An entry with "pack" (and every voice of a language other than "en") goes to
// out-dir/packs/<game path> instead, and out-dir/packs/index.json lists each pack's bytes and
// file count; the desktop pack service serves those folders as downloads. Skeleton attachments
// are written beside the JSON in "<name>_img/". assets/standin/FORMAT.md has the details.
#include <iostream>

#include "tools/standin/standin_main.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return standin::standin_main(args, std::cout, std::cerr);
}
