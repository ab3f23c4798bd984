/*
 * Makes an addition task with four different answers, one of them the sum, in shuffled order, and
 * formats its question.
 */
#include "services/captcha_task.h"

#include <algorithm>

#include "engine/runtime/random.h"

CaptchaTask captcha_task_draw() {
    CaptchaTask t;
    t.num1 = irandom(10);
    // Limited by what num1 leaves, so the sum stays within 10.
    t.num2 = irandom(10 - t.num1);
    t.num3 = t.num1 + t.num2;
    t.answers = {t.num3};
    for (int i = 0; i < 3; ++i) {
        int v = irandom(10);
        // Redraws duplicates, so the correct answer appears once.
        while (std::find(t.answers.begin(), t.answers.end(), v) != t.answers.end())
            v = irandom(10);
        t.answers.push_back(v);
    }
    array_shuffle(t.answers);
    return t;
}

std::string captcha_task_string(const CaptchaTask& t) {
    return std::to_string(t.num1) + " + " + std::to_string(t.num2) + " = ?";
}
