#pragma once
// What the text layer lends the services: the dialog texts.
void text_register();
