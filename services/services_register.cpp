#include "services/services_register.h"

// The services own no rooms yet: their instances are made by start-up and work from the rooms
// other subsystems register.
void services_register() {}
