// The vehicle catalogue: fresh lists per call, the locomotives and wagons apart.
#include <gtest/gtest.h>

#include <set>

#include "trains/assembly_ride/number_plate.h"
#include "trains/assembly_ride/vehicle_catalogue.h"

// One list grows to 3 + 1 + 3 = 7 names, and neither the list fetched beside it nor a later call
// may show the change.
TEST(Catalogue, ListsAreFreshAndBelongToTheCaller) {
    auto a = get_infin_sborka_pack("loc");
    auto b = get_infin_sborka_pack("loc");
    ASSERT_TRUE(a && b);
    a->push_back("extra");
    a->insert(a->end(), b->begin(), b->end());
    EXPECT_EQ(b->size(), 3u);
    EXPECT_EQ(get_infin_sborka_pack("loc")->size(), 3u);
    EXPECT_EQ(*get_infin_sborka_pack("loc"),
              (std::vector<std::string>{"g16_locomotive_garage", "g30_locomotive_garage",
                                        "g22_locomotive_garage"}));
    auto v = get_infin_sborka_pack("vag");
    ASSERT_TRUE(v);
    EXPECT_EQ(*v,
              (std::vector<std::string>{"g17_racing", "g18_carriage_restaurant_garage", "g19_racing",
                                        "g23_railway_carriage_adult_garage", "g24_racing", "g32_racing"}));
    v->clear();
    EXPECT_EQ(get_infin_sborka_pack("vag")->size(), 6u);
    // The kind is matched exactly, including case and length; anything else gives no list at all,
    // not an empty one.
    for (const char* other : {"", "LOC", "wagon", "locs"})
        EXPECT_FALSE(get_infin_sborka_pack(other)) << other;
}

TEST(Catalogue, NoVehicleIsBothAndNamesAreUsedVerbatim) {
    auto l = *get_infin_sborka_pack("loc");
    auto v = *get_infin_sborka_pack("vag");
    std::set<std::string> all(l.begin(), l.end());
    all.insert(v.begin(), v.end());
    // The set drops repeats, so 3 locomotives and 6 wagons give 9 only if no name is shared; one
    // shared name would give 8.
    EXPECT_EQ(all.size(), 9u);
    EXPECT_EQ(vehicle_file("g19_racing"), "games/mg_passagers/test_trans/g19_racing.json");
    // This name is in neither list: the path is built from the name without looking it up.
    EXPECT_EQ(vehicle_file("new_one"), "games/mg_passagers/test_trans/new_one.json");
    for (const auto& n : l) {
        // Only g22_locomotive_garage differs in tint and steam kind; the other two share the same
        // values.
        EXPECT_EQ(vehicle_smoke_tint(n), n == "g22_locomotive_garage" ? 11477451 : 16777215) << n;
        EXPECT_EQ(vehicle_steam_kind(n), n == "g22_locomotive_garage" ? 2 : 1) << n;
    }
}
