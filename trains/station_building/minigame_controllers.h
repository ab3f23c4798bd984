#pragma once
// Controllers of train mini-games that the opening voices call back; none of these games is in
// the app, so nothing makes them and their callbacks reach no one.
#include "engine/runtime/instance.h"

struct obj_puzzle_controll : Instance {};
struct obj_gmstock_controll : Instance {};
struct obj_wash_controll_lt : Instance {};
struct obj_gfuel_controll_lt : Instance {};
