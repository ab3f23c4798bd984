/*
 * Applies a comparison named by text to two JSON values, with value_equal settling equality for
 * each operator.
 */
#include "core/select_obj_where.h"

#include "core/values.h"
#include "engine/io/debug.h"

bool where_compare(const nlohmann::json& a, const std::string& op, const nlohmann::json& b) {
    if (op == "==") return value_equal(a, b);
    if (op == "!=") return !value_equal(a, b);
    // The second test keeps values that value_equal accepts as equal from also ranking as greater.
    if (op == ">") return a > b && !value_equal(a, b);
    if (op == "<") return a < b && !value_equal(a, b);
    if (op == ">=") return a > b || value_equal(a, b);
    if (op == "<=") return a < b || value_equal(a, b);
    show_debug_message("select_obj_where() default return with \"==\" znak argument");
    return value_equal(a, b);
}
