#pragma once
// The station being built and its stage, as the user record holds them.

// The record's building and stage as whole numbers; -1 for a value that is not one. A record not
// made yet reads as a new one (building 1, stage 0).
int record_building();
int record_stage();

// True when the record stands at that building and stage.
bool ckstage(int building, int stage);

// A double that holds a whole number within int range, else -1.
int whole_or_minus_one(double v);
