/*
 * Maps vehicle names to their files, sprites and smoke, with the names in get_infin_sborka_pack as
 * the source. A name is not checked against that list when its path is built.
 */
#include "trains/assembly_ride/vehicle_catalogue.h"

#include "core/sprite_loading.h"

std::optional<std::vector<std::string>> get_infin_sborka_pack(const std::string& kind) {
    if (kind == "loc")
        return std::vector<std::string>{"g16_locomotive_garage", "g30_locomotive_garage", loco_g22};
    if (kind == "vag")
        return std::vector<std::string>{"g17_racing", "g18_carriage_restaurant_garage",
                                        "g19_racing", "g23_railway_carriage_adult_garage",
                                        "g24_racing", "g32_racing"};
    return std::nullopt;
}

std::string vehicle_file(const std::string& name) {
    return "games/mg_passagers/test_trans/" + name + ".json";
}

int vehicle_sprite(const std::string& name) {
    return load_sprite("anm_transport_" + name, vehicle_file(name));
}

// Colours hold red in the lowest byte: 203 + 33 * 256 + 175 * 65536 = 11477451, which is
// smoke_g22.
int vehicle_smoke_tint(const std::string& loco) { return loco == loco_g22 ? smoke_g22 : smoke_white; }

int vehicle_steam_kind(const std::string& loco) { return loco == loco_g22 ? 2 : 1; }
