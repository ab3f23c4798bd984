#pragma once
// The drone delivery room, holding its controller and background.
void drone_delivery_register();
