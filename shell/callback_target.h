#pragma once
// Who a sound player or a hand calls back: an instance id, or an object type's number from
// object_type<T>() (then every instance of the type that exists at that moment). A value below 0
// (-1 or noone) means none.
#include <functional>
#include <vector>

#include "engine/runtime/world.h"

// Object type numbers are small and positive; instance ids start far above them.
int object_type_register(std::function<std::vector<int>()> instances_now);
template <class T> int object_type() {
    static const int n = object_type_register([] {
        std::vector<int> ids;
        with<T>([&](T& t) { ids.push_back(t.id); });
        return ids;
    });
    return n;
}

// The live instances the target stands for now, in creation order.
std::vector<Instance*> target_instances(int target);
bool target_exists(int target);
// User event ev on the target; nothing when either is below 0 or the target is gone.
void callback_fire(int target, int ev);
