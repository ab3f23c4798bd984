#pragma once
// Instances of a type chosen by comparing one of their variables.
//
// An operand is a value or a variable of the instance (a member pointer, the typed stand-in for a
// variable name); a variable is read from each instance in turn.
#include <functional>
#include <string>

#include "engine/io/json.h"

#include "engine/runtime/world.h"

template <class T> struct WhereOperand {
    std::function<nlohmann::json(const T&)> get;
    WhereOperand(nlohmann::json v) : get([v = std::move(v)](const T&) { return v; }) {}
    template <class V> WhereOperand(V v) : WhereOperand(nlohmann::json(v)) {}
    template <class M, class B>
    requires std::is_base_of_v<B, T> WhereOperand(M B::*m)
        : get([m](const T& t) { return nlohmann::json(t.*m); }) {}
};

// Compares with ">", "<", "<=", ">=", "==" or "!="; any other operator is reported and taken as "==".
bool where_compare(const nlohmann::json& a, const std::string& op, const nlohmann::json& b);

// Single mode: the first instance (in instance order) for which the comparison holds, or -4.
// Array mode: every such instance, the last visited first, or -4 when none.
template <class T>
nlohmann::json select_obj_where(WhereOperand<T> left, const std::string& op, WhereOperand<T> right,
                                bool array_mode = false) {
    nlohmann::json found = nlohmann::json::array();
    for (int id : world().snapshot()) {
        auto* t = dynamic_cast<T*>(world().get(id));
        if (!t) continue;
        if (!where_compare(left.get(*t), op, right.get(*t))) continue;
        if (!array_mode) return t->id;
        found.insert(found.begin(), t->id);
    }
    if (found.empty()) return noone;
    return found;
}
