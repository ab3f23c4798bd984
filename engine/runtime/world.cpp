/*
 * Owns the instances in one list sorted by id. destroy only flags an instance, so pointers to it
 * stay valid until sweep or clear_all frees it.
 */
#include "engine/runtime/world.h"

#include <algorithm>

World& world() {
    static World w;
    return w;
}

Instance* World::adopt(std::unique_ptr<Instance> inst, double x, double y, double depth) {
    Instance* raw = inst.get();
    raw->id = next_id++;
    raw->x = raw->xstart = raw->xprevious = x;
    raw->y = raw->ystart = raw->yprevious = y;
    raw->depth = depth;
    list.push_back(std::move(inst));
    // Runs last, so the handler sees a placed, listed instance, and anything it creates gets a
    // higher id and a later slot.
    raw->on_create();
    return raw;
}

void World::destroy(Instance* inst, bool run_events) {
    if (!inst || inst->destroyed_) return;
    // Set before the events, so a handler that destroys the same instance again returns at once.
    inst->destroyed_ = true;
    if (run_events) {
        inst->on_destroy();
        inst->on_cleanup();
    }
}

void World::sweep() {
    // remove_if keeps the order of the rest, which the binary search in get needs.
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& p) { return p->destroyed(); }), list.end());
}

Instance* World::get(int id) const {
    // Ids grow with creation order, so the list is sorted by id.
    auto it = std::lower_bound(list.begin(), list.end(), id, [](auto& p, int v) { return p->id < v; });
    if (it == list.end() || (*it)->id != id || (*it)->destroyed()) return nullptr;
    return it->get();
}

// Ids, unlike pointers, can be looked up again after an instance is gone.
std::vector<int> World::snapshot() const {
    std::vector<int> ids;
    ids.reserve(list.size());
    for (auto& p : list)
        if (!p->destroyed()) ids.push_back(p->id);
    return ids;
}

void World::clear_all() { list.clear(); }

Instance* instance_create_from(const std::function<std::unique_ptr<Instance>()>& make, double x, double y,
                               double depth) {
    return world().adopt(make(), x, y, depth);
}

void instance_destroy(Instance* inst) { world().destroy(inst); }
void instance_destroy(int id) { world().destroy(world().get(id)); }
bool instance_exists(int id) { return world().get(id) != nullptr; }
Instance* instance_get(int id) { return world().get(id); }
