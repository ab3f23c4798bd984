/*
 * Turns a callback number into live instances and fires user events on them. Registered types get
 * 1, 2, 3 and so on, one more than their index in types(); other non-negative numbers are looked
 * up as instance ids.
 */
#include "shell/callback_target.h"

namespace {
// Built on first use, so a type can register during static initialisation.
std::vector<std::function<std::vector<int>()>>& types() {
    static std::vector<std::function<std::vector<int>()>> t;
    return t;
}
} // namespace

int object_type_register(std::function<std::vector<int>()> instances_now) {
    types().push_back(std::move(instances_now));
    return static_cast<int>(types().size());
}

std::vector<Instance*> target_instances(int target) {
    std::vector<Instance*> out;
    if (target < 0) return out;
    if (target >= 1 && target <= static_cast<int>(types().size())) {
        for (int id : types()[static_cast<size_t>(target) - 1]())
            if (Instance* i = instance_get(id)) out.push_back(i);
        return out;
    }
    if (Instance* i = instance_get(target)) out.push_back(i);
    return out;
}

bool target_exists(int target) { return !target_instances(target).empty(); }

void callback_fire(int target, int ev) {
    if (target < 0 || ev < 0) return;
    // The list is fixed before the first event, and an event may destroy an instance further
    // along, hence the check.
    for (Instance* i : target_instances(target))
        if (!i->destroyed()) event_user(*i, ev);
}
