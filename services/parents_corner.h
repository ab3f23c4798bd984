#pragma once
// The parents' corner's rules: the parental button's analytics, the corner's entry analytics and
// the legal pages.
void parental_press_analytics(); // "first_session" the first time in the installation
void parent_corner_enter();      // "first_enter" once, "enter" every time
void scr_privacy();
void scr_terms();
