#pragma once
// The assembly screens' view of the user record: the record is made (defaults, then the saved
// file through its own kind checks) before any field is read, and a list too short for the
// entry asked for reads as the default.
#include "core/user_data.h"

// The record, loaded on first use in the run.
user_data& assembly_record();
// The assembly guide flag: the first entry of pass_tutor, 1 until the guided run is done.
double assembly_guide_flag();
// Clears the assembly guide flag.
void assembly_guide_done();
