#pragma once
// The text layer's rooms, and what it lends the services and the shell: the dialog texts and
// the language dialog's actions.
void text_register();
