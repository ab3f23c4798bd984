#pragma once
// The parental gate's question: a sum of at most 10 and four distinct answers in 0..10, the
// right one among them once, shuffled.
#include <string>
#include <vector>

struct CaptchaTask {
    int num1 = 0, num2 = 0, num3 = 0;
    std::vector<int> answers;
};

CaptchaTask captcha_task_draw();
std::string captcha_task_string(const CaptchaTask& t); // "3 + 4 = ?"
