#pragma once
// The police car repair room, rm_g13_action_repair, with its controller.
void police_repair_register();
