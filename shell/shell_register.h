#pragma once
// The shell's rooms (the language screen's among them), and the dialogs it lends the services.
void shell_register();
