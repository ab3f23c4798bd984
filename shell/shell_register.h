#pragma once
// The shell's rooms, and the dialogs it lends the services.
void shell_register();
