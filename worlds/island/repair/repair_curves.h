#pragma once
// The repair's two animation curves, sampled at a phase 0..1; both are 0 at their ends so what
// they move comes to rest. Made in code once per run (the stand-in pack has no curve files).

// The bubbles' pop-in: up to 1 and back.
double repair_appear_curve(double t);
// The idle bob of the tools and the bubbles' pop: one smooth swing, 0 at both ends.
double repair_bob_curve(double t);
