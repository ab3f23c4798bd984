#pragma once
// The services' part of the game's registration.
void services_register();
