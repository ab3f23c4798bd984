#pragma once
// The parental gate: a sum of two small numbers and four answers; one try per question.
#include <string>
#include <vector>

#include "core/mtObj.h"
#include "shell/obj_btn.h"

struct obj_captcha : mtObj {
    int obj = noone; // the requester, called back on a right answer
    int ev = 0;
    int num1 = 0, num2 = 0, num3 = 0;
    std::string task_string;
    int otvet = -1;
    int ist = noone, istt = noone; // the locker and the close button
    std::vector<int> answers;      // the answer buttons
    bool done = false;

    void on_create() override;
    // The requester is set after creation; the window is built then.
    void build();
    void on_user(int n) override; // 1 close, 2 right answer, 3 check otvet
    void on_key_press(int key) override;
    void on_draw() override;

  private:
    void close_parts();
    void finish(const char* result);
};

struct obj_captcha_answer : obj_btn {
    int gate = noone;
    int num = 0;
    std::string ind;

    void on_user(int n) override; // 15: the answer
    void on_draw() override;
};

// Opens the gate for a requester, which gets user event ev on a right answer.
obj_captcha* captcha_open(int requester, int ev);
// Whether a gate is open.
bool captcha_is_open();
