#pragma once
// Instances of the running game: creation, destruction, queries by type.
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/instance.h"

struct World {
    // Creation order; destroyed entries stay (flagged) until the end of the frame.
    std::vector<std::unique_ptr<Instance>> list;
    int next_id = 100000;

    Instance* adopt(std::unique_ptr<Instance> inst, double x, double y, double depth);
    void destroy(Instance* inst, bool run_events = true);
    void sweep(); // frees destroyed instances
    Instance* get(int id) const;
    // Ids of live instances, in creation order, at the time of the call.
    std::vector<int> snapshot() const;
    void clear_all(); // engine shutdown: frees everything without events
};

World& world();

template <class T> T* instance_create(double x, double y, double depth = -1) {
    auto* raw = static_cast<T*>(world().adopt(std::make_unique<T>(), x, y, depth));
    return raw;
}
// Creation through a factory (placed instances of rooms, object types by name).
Instance* instance_create_from(const std::function<std::unique_ptr<Instance>()>& make, double x, double y,
                               double depth = -1);

void instance_destroy(Instance* inst);
void instance_destroy(int id);
bool instance_exists(int id);
Instance* instance_get(int id);

template <class T> T* instance_get_as(int id) { return dynamic_cast<T*>(instance_get(id)); }

// Queries by type include child types; destroyed instances are never seen.
template <class T> int instance_number() {
    int n = 0;
    for (auto& p : world().list)
        if (!p->destroyed() && dynamic_cast<T*>(p.get())) ++n;
    return n;
}
template <class T> T* instance_find(int n = 0) {
    for (auto& p : world().list)
        if (!p->destroyed())
            if (auto* t = dynamic_cast<T*>(p.get()))
                if (n-- == 0) return t;
    return nullptr;
}
template <class T> bool instance_exists() { return instance_find<T>() != nullptr; }

// Runs f on every instance of the type that exists now; instances it creates are not visited,
// instances it destroys are skipped.
template <class T, class F> void with(F&& f) {
    for (int id : world().snapshot())
        if (auto* t = dynamic_cast<T*>(world().get(id))) f(*t);
}
template <class T> void instance_destroy_all() {
    with<T>([](T& t) { instance_destroy(&t); });
}
template <class T> void event_user_all(int ev) {
    with<T>([ev](T& t) { event_user(t, ev); });
}
