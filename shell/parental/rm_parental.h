#pragma once
// The parents' corner: its caption, the language, sound, music, other-games and rate buttons,
// the legal links and the way home.
#include "shell/obj_btn.h"
#include "shell/obj_text_btn.h"

// Home to the menu; the back key does the same.
struct obj_btnBackParental : obj_btn {
    void on_create() override;
    void on_user(int n) override;
};

// The language screen, which comes back here.
struct obj_btnLang : obj_text_btn {
    void on_create() override;
    void on_user(int n) override;
};

void rm_parental_register();
