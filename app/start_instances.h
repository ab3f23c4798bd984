#pragma once
// Start-up's persistent instances: the services', the shell's, the touch pool, the desktop
// developer aids, then the ad controller; and the logo's sound through the shell's sound switch.
void start_instances_register();
