/*
 * Holds the crane stage's fixed data, looked up by island key: cargo pictures, piles, start and
 * end positions, stacking order, train sets and fastening points. Most lookups come in pairs,
 * where the form without a key asks for the current island's name and passes it to the keyed form.
 * A key with no row gets either a shared default row or an empty list, depending on the table.
 * Fastening points are looked up by picture name instead and report a miss to the caller.
 */
#include "worlds/island/crane/stock_tables.h"

#include <map>

#include "worlds/island/chain/island_chain.h"
#include "worlds/island/crane/obj_stock_controller.h"

namespace {
template <class T>
const T& row(const std::map<std::string, T>& table, const std::string& key, const T& fallback) {
    // The result refers to the table or to the fallback itself, so both must outlive the call; the
    // callers here pass static objects and return copies. A temporary fallback would leave a
    // dangling reference.
    auto it = table.find(key);
    return it == table.end() ? fallback : it->second;
}
} // namespace

std::vector<std::string> get_stock_items() { return get_stock_items(get_island_trans_name(true)); }

std::vector<std::string> get_stock_items(const std::string& key) {
    static const std::map<std::string, std::vector<std::string>> t = {
        {"g4", {"spr_lighthouse_box_1.png", "spr_lighthouse_box_2.png", "spr_lighthouse_box_3.png"}},
        {"g6", {"spr_light_gibiscus.png", "spr_light_zabor.png", "spr_light_stouns.png"}},
        {"g7", {"spr_pilars.png", "spr_dosks.png"}},
        {"g21",
         {"spr_pisofrock_gr2.png", "spr_pisofrock_gr2.png", "spr_pisofrock_gr.png", "spr_pisofrock_gr2.png"}},
    };
    static const std::vector<std::string> other = {"spr_rails_1_1.png", "spr_rails_1_1.png",
                                                   "spr_rails_1_1.png"};
    // An unlisted island gets three copies of the rails picture. Names may repeat within a row, as
    // in g21, so a name does not identify a piece; its index does.
    return row(t, key, other);
}

std::vector<StockPile> get_stock_kucha_data() { return get_stock_kucha_data(get_island_trans_name(true)); }

std::vector<StockPile> get_stock_kucha_data(const std::string& key) {
    // Piles have no default row: for any key but g21 the list is empty.
    if (key == "g21") return {{1, 1}, {1, 1}, {1, -1}, {1, -1}};
    return {};
}

std::vector<StockPos> get_gruz_start_pos() { return get_gruz_start_pos(get_island_trans_name(true)); }

std::vector<StockPos> get_gruz_start_pos(const std::string& key) {
    static const std::map<std::string, std::vector<StockPos>> t = {
        {"g4", {{-342, -107, 1}, {-619, -114, 1}, {-777, -118, 2}}},
        {"g6", {{-775, -145, 2}, {-614, -119, 2}, {-348, -95, 1}}},
        {"g7", {{-695, -82, 1}, {-341, -83, 1}}},
        {"g21", {{-318, -145, 1}, {-644, -141, 1}, {-293, -239, 24}, {-293, -221, 23}}},
    };
    static const std::vector<StockPos> other = {{-441, -112, 1}, {-814, -115, 1}, {-999, -143, 1}};
    // The g4, g6, g7 and default rows have as many entries as the matching rows of names and end
    // positions, so adding or removing a piece means changing all three tables.
    return row(t, key, other);
}

std::vector<StockPos> get_gruz_end_pos() { return get_gruz_end_pos(get_island_trans_name(true)); }

std::vector<StockPos> get_gruz_end_pos(const std::string& key) {
    // The first two numbers are offsets from the barge, and the third is added to its depth on
    // landing, where a larger depth is drawn further back. With the barge at (800, 500), the first
    // g7 piece lands at (832.11, 609.33), one depth level behind it.
    static const std::map<std::string, std::vector<StockPos>> t = {
        {"g4", {{145.22, 99.66, 3}, {69.23, 98.78, 2}, {-9, 97.89, 4}}},
        {"g6", {{141.44, 78.89, 2}, {14.67, 100.33, 3}, {80.23, 104.22, 4}}},
        {"g7", {{32.11, 109.33, 1}, {44.56, 100.22, 2}}},
    };
    static const std::vector<StockPos> other = {
        {141.11, 143.33, 1}, {295.56, 142.22, 2}, {106.67, 102.22, 3}};
    return row(t, key, other);
}

void get_stock_stack(obj_stock_controller& c) {
    for (int i : get_stock_stack(get_island_trans_name(true)))
        c.stack.push_back(i);
}

std::vector<int> get_stock_stack(const std::string& key) {
    // Only g6 has a stack. Its values are piece indices, so they must stay below the number of
    // pieces in its row, which is three.
    if (key == "g6") return {1, 0};
    return {};
}

std::vector<std::string> get_stock_train_nabor() {
    return get_stock_train_nabor(get_island_trans_name(true));
}

std::vector<std::string> get_stock_train_nabor(const std::string& key) {
    static const std::map<std::string, std::vector<std::string>> t = {
        {"g4", {"2", "3"}},
        {"g6", {"2", "3"}},
        {"g21", {"5", "5"}},
    };
    static const std::vector<std::string> other = {"1", "1"};
    // g7 has no row of its own here and takes the default set, like any unlisted key.
    return row(t, key, other);
}

bool stock_kreplenie_row(const std::string& name, Kreplenie& out) {
    static const std::map<std::string, Kreplenie> t = {
        {"spr_lighthouse_box_1.png", {-50, -39, 47, -40, 70}},
        {"spr_lighthouse_box_2.png", {-49, -39, 47, -39, 70}},
        {"spr_lighthouse_box_3.png", {-51, -41, 47, -40, 68}},
        {"spr_light_gibiscus.png", {-51, -12, 48, -12, 45}},
        {"spr_light_zabor.png", {-49, -40, 47, -39, 64}},
        {"spr_light_stouns.png", {-37, -23, 34, -23, 41}},
        {"spr_pilars.png", {-81, 13, 81, 10, 34}},
        {"spr_dosks.png", {-82, 13, 70, 13, 27}},
    };
    auto it = t.find(name);
    // On a miss out is left untouched, and get_gruz_kreplenie then measures the picture's pixels
    // instead. The default cargo spr_rails_1_1.png takes that way. The name must match in full,
    // including .png.
    if (it == t.end()) return false;
    out = it->second;
    return true;
}
