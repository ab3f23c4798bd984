#!/usr/bin/env python3
"""Writes assets/standin/trains_station.json: every file the station building loads.

Run from the repository root after changing a stage table: python3 trains/station_building/tools/make_standin.py
Files that another subsystem's stand-in data already lists are left to it.
"""
import glob
import json
import os

OUT = "assets/standin/trains_station.json"

# ---- the stage rows (the same rules as stage_tables.cpp) ----
def london(s):
    f = "games/trains/h0/building/"
    if 0 <= s <= 3:
        veh = ["g1_grader.json", "g2_tipper.json", "g4_rail_stacker.json", "coal_dolly_.json"][s]
        return [f + "decor/stage_1_bg_0.png", f + "stage_%d.json" % (s + 1), f + veh]
    if 4 <= s <= 11:
        skel = [["stage_1.json", "purple_truck_s.json", "g6_rail_excavator_s.json"],
                ["stage_2.json", "g7_railmixer_stages.json", "g13_greencar_stages.json"],
                ["stage_3.json", "g8_redcar_stages.json"], ["stage_4.json", "g9_stages.json"],
                ["stage_5.json", "g10_stages.json"],
                ["stage_6/stage_6.json", "stage_6/g11_stages.json", "stage_6/g13_greencar_stages.json"],
                ["g12_railcrane_stages.json", "stage_7_fg.json"], ["stage_8_fg.json", "g14_stages.json"]][s - 4]
        return [f + "section_2/stage_1_bg_0.png"] + [f + "section_2/" + k for k in skel]
    if s == 12:
        return [f + "decor/perron_1_sd.png", f + "section_3/train_s3_stage1.json", f + "section_3/stage_1.json"]
    if s == 13:
        return [f + "decor/perron_1_sd.png", f + "section_3/g18_carriage_restaurant_stages.json"]
    if s == 14:
        return [f + "section_3/train_stage_3.json"] * 2 + [f + "section_3/characters_stage_3.json"]


def wizard(s):
    f = "games/trains/h1/"
    if s <= 2:
        return [f + "building/decor/stage_1_bg_0.png", f + "building_int/section_1/stage_1_%d.json" % (s + 1)]
    if s <= 6:
        skel = [["p2_stage1_vokzal.json", "p2_stage1_g8.json"], ["p2_stage2_vokzal.json", "p2_stage2_g8.json"],
                ["vokzal_1_for_animation3.json", "g8_redcar_stages.json", "g8_redcar_stages2.json"],
                ["p2s4_vokzal.json", "p2s4_car.json"]][s - 3]
        return [f + "building/decor/stage_2_bg_0.png"] + [f + "building_int/section_2/" + k for k in skel]
    c = f + "building_int/section_3/"
    if s == 7:
        return [f + "building/decor/stage_3_bg_0.png", c + "train_s3_stage1.json", c + "men_s3_stage1.json"]
    return [f + "building/decor/stage_3_bg_0.png", c + "train_s3_stage2.json", c + "mags_s3_stage2.json"]


def western(s):
    f = "games/trains/h2/building/"
    if s <= 3:
        return [f + "decor/stage_1_bg_0.png", f + "p1_stage_%d.json" % (s + 1)]
    if s <= 11:
        return [f + "decor/stage_2_bg_0.png", f + "p2_stage_%d.json" % (s - 3)]
    return [f + "decor/stage_3_bg_0.png", f + "p3_stage_%d.json" % (s - 11)]


def children(s):
    f = "h3/building/"
    if s <= 2:
        return [f + "decor/stage_1_bg_%d.png" % s, f + "p1_stage_%d.json" % (s + 1)]
    if s <= 6:
        return [f + "decor/stage_2_bg_0.png", f + "p2_stage_%d.json" % (s - 2)]
    return [f + "decor/stage_3_bg_0.png", f + "p3_stage_%d.json" % (s - 6)]


def orientexpress(s):
    f = "h4/building/"
    fixed = {0: [f + "p1_stage_1.json"], 1: [f + "decor/stage_1_bg_0.png", f + "p1_stage_2.json"],
             2: [f + "decor/stage_1_bg_1.png", f + "p1_stage_3.json"],
             3: [f + "decor/stage_2_bg_0.png", f + "p1_stage_4.json"]}
    if s in fixed:
        return fixed[s]
    if s <= 11:
        return [f + "decor/stage_3_bg_0.png", f + "p2_stage_%d.json" % (s - 3)]
    return [f + "decor/stage_3_bg_1.png", f + "p3_stage_%d.json" % (s - 11)]


def rw_crossing(s):
    f = "h5/building/"
    if s <= 2:
        return [f + "decor/p1_s1_bg.png", f + "p1_stage_%d.json" % (s + 1)]
    if s <= 5:
        return [f + "decor/p2_s_1_2_3_bg.png", f + "p2_stage_%d.json" % (s - 2)]
    if s == 6:
        return [f + "decor/p2_s4_bg.png", f + "p2_stage_4.json"]
    return [f + "decor/p3_1_2 bg.png", f + "p3_stage_%d.json" % (s - 6)]


def metro(s):
    f = "h6/building/"
    if s <= 3:
        return [f + "decor/p1_s%d_bg.png" % (s + 1), f + "p1_stage_%d.json" % (s + 1)]
    if s == 4:
        return [f + "decor/p2_s_bg.png", f + "g53_stage1_.json", f + "g2_tipper.json"]
    if s == 5:
        return [f + "decor/bg_stage2.png", f + "stage_2.json"]
    if s == 6:
        return [f + "decor/p2_s_bg.png", f + "stage_3.json"]
    if s <= 11:
        return [f + "decor/p2_s_bg.png", f + "p2_stage_%d.json" % (s - 3)]
    return [f + "decor/p3_s%d_bg.png" % (s - 11), f + "p3_stage_%d.json" % (s - 11)]


def even(f):
    themes = ["london", "magic", "western", "children", "orient_express"]
    return lambda s: [f + "decor/bg_" + themes[s] + ".png", f + "p%d_stage_1.json" % (s + 1)]


BUILDINGS = {0: (london, 15), 1: (wizard, 9), 2: (western, 15), 3: (children, 9), 4: (orientexpress, 15),
             5: (rw_crossing, 9), 6: (metro, 15), 7: (even("h7/building/"), 5),
             16: (even("games/trains/h16/building/"), 5)}

# The last sound index of each stage (its action count) and the second idle loops.
LAST = {0: [3, 3, 3, 3, 3, 4, 3, 3, 3, 4, 4, 4, 2, 3, 3], 1: [3, 3, 4, 4, 3, 4, 3, 3, 3],
        2: [3, 3, 3, 3, 3, 3, 4, 4, 3, 3, 3, 4, 3, 4, 3], 3: [3, 4, 3, 3, 3, 4, 3, 3, 3],
        4: [3, 3, 4, 3, 3, 3, 3, 3, 3, 4, 3, 4, 3, 3, 3], 5: [3] * 9, 6: [3] * 15, 7: [3] * 5, 16: [3] * 5}
SECOND_IDLE = {0: {4: 2, 5: 2, 9: 3}, 1: {5: 3}, 2: {8: 2}, 3: {1: 2, 3: 2, 5: 2},
               4: {3: 2, 5: 2, 7: 2, 8: 2, 10: 2}, 5: {7: 2}, 6: {1: 2}, 7: {1: 2}, 16: {1: 2}}

VOICES = {0: ["hv1_grader", "hv2_rubble", "hv3_rail", "hv4_railcar", "hv5_pit", "hv6_concrete", "hv7_ground_floor",
              "hv8_stairs", "hv9_second_floor", "hv10_doors", "hv11_roof", "hv12_decor", "hv13_locomotive",
              "hv14_baggage", "hv15_passengers"],
          1: ["hmg1_thickets", "hmg2_branches", "hmg3_rail", "hmg4_railway_station", "hmg5_restoration", "hmg6_roof",
              "hmg7_decorate", "hmg8_locomotive", "hmg9_journey"],
          2: ["hwst1_rubble", "hwst2_sleepers", "hwst3_rail", "hwst4_semaphore", "hwst5_piles", "hwst6_platform",
              "hwst7_frame", "hwst8_facade", "hwst9_mansard", "hwst10_decor", "hwst11_window", "hwst12_clock",
              "hwst13_locomotive", "hwst14_clock", "hwst15_leave"],
          3: ["hchr1_rubble", "hchr2_sleepers", "hchr3_rail", "hchr4_semaphore", "hchr6_platform", "hchr5_piles",
              "hchr7_sweets", "hchr8_locomotive", "hchr9_start_fun"],
          4: ["hore1_tunnel", "hore2_rail", "hore3_lighting", "hore4_semaphore", "hore5_stones", "hore6_pit",
              "hore7_basement", "hore8_facade", "hore9_roof", "hore10_painting", "hore11_window", "hore12_flower",
              "hore13_locomotive", "hore14_things", "hore15_leave"],
          5: ["hrwc1_sleepers", "hrwc2_rail", "hrwc3_grinding", "hrwc4_destroyer", "hrwc5_garbage", "hrwc6_roof",
              "hrwc7_barrier", "hrwc8_locomotive", "hrwc9_movement"],
          6: ["hmet1_pit", "hmet2_tunnel", "hmet3_take_out", "hmet4_rails", "hmet5_truck_crane", "hmet6_bridgelayer",
              "hmet7_rail_welding", "hmet8_floor_slabs", "hmet9_structural_elements", "hmet10_window",
              "hmet11_plafonds", "hmet12_benches", "hmet13_things", "hmet14_replacement", "hmet15_station"],
          7: ["heven1_london", "heven2_magic", "heven3_western", "heven4_children", "heven5_orient"]}

H1 = "games/trains/h1/building_int/"
ACTION = 1.5  # seconds of every action animation
IDLE = 1.0

# Building 1's pause scenes: the extra animations, bones and slots the pauses rely on. Bones sit
# where the piece belongs (skeleton space, y up, from the scene's centre at (512, 288)); each bone
# carries a slot of its own name (so stage 3's door is both the bone and the slot "DVER_old").
def at(x, y):
    return {"x": x - 512, "y": 288 - y}

PAUSE = {
    H1 + "section_1/stage_1_1.json": {"anims": {"action_1": 2.0, "action_2_interactive": 5.72},
                                      "note": "lever stage: action_2_interactive is 344 frames (the last continue frame is 342)"},
    H1 + "section_1/stage_1_2.json": {"anims": {"interactive_1": 1.0, "interactive_2": 1.0, "el_man_pzl": 1.0},
                                      "bones": {"vetka1_magik_p1s2": at(643, 315), "ch_contur": at(508, 366)},
                                      "slots": ["bag_close1_shape_1"]},
    H1 + "section_1/stage_1_3.json": {"anims": {"interactive_1": 1.0, "interactive_2": 1.0, "el_shleif_machine": 1.0},
                                      "bones": {"Ogon_2_p1s6": at(372, 371), "5shlifMASHINKA_p1s3": at(205, 371)},
                                      "slots": ["SAMOVARholod_p1s3"]},
    H1 + "section_2/p2_stage1_g8.json": {"anims": {"interactive_1": 1.0, "interactive_2": 1.0, "el_roof": 1.0},
                                         "slots": ["DVER_old2"]},
    H1 + "section_2/p2_stage1_vokzal.json": {"anims": {"interactive_1": 1.0, "interactive_2": 1.0},
                                             "bones": {"DVER_old": at(516, 399), "kr1_old": at(624, 351)},
                                             "slots": ["DVER_old_contur"]},
    H1 + "section_2/p2_stage2_g8.json": {"anims": {"interactive_1": 1.0, "interactive_2": 1.0, "el_shpatel": 1.0,
                                                   "el_lepnina": 1.0},
                                         "bones": {"SHPATEL4": at(178, 421),
                                                   "LEPNINAverh1_g10_blue_freight_car": at(250, 174)}},
    H1 + "section_2/p2_stage2_vokzal.json": {"anims": {"interactive_1": 1.0, "interactive_2": 1.0}},
    H1 + "section_2/g8_redcar_stages.json": {"anims": {"interactive_1": 4.2},
                                             "note": "lever-driven: stops up to frame 209, continues to 248"},
    H1 + "section_2/vokzal_1_for_animation3.json": {"anims": {"interactive_1": 4.2}},
    H1 + "section_2/p2s4_car.json": {"anims": {"interactive_1": 3.6}, "note": "lever-driven: the last continue is 210"},
    H1 + "section_2/p2s4_vokzal.json": {"anims": {"interactive_1": 3.6}},
    H1 + "section_3/men_s3_stage1.json": {"anims": {"interactive_1": 1.0, "interactive_2": 1.0, "el_chel_pzl1": 1.0,
                                                    "el_chel_pzl2": 1.0},
                                          "bones": {"W3": at(472, 329)}},
    H1 + "section_3/train_s3_stage1.json": {"anims": {"interactive_1": 1.0, "interactive_2": 1.0}},
    "h4/building/p1_stage_1.json": {"slots": ["fon"], "note": "its background is attached into the slot fon at run time"},
}


def taken():
    """Files that the other subsystems' stand-in data writes already."""
    out = set()
    for path in glob.glob("assets/standin/*.json"):
        if os.path.basename(path) == os.path.basename(OUT):
            continue
        data = json.load(open(path))
        for key in ("pictures", "skeletons", "sounds", "voices"):
            for e in data.get(key, []):
                out.add((key, e["file"]))
    return out


def main():
    others = taken()
    pictures, skeletons, sounds, voices = {}, {}, {}, {}

    def picture(file, w, h, **kw):
        if ("pictures", file) not in others:
            pictures.setdefault(file, dict({"file": file, "w": w, "h": h}, **kw))

    def sound(file, length):
        if ("sounds", file + ".ogg") not in others:
            sounds.setdefault(file, {"file": file + ".ogg", "length": length})

    def voice(file, length):
        if ("voices", file + ".ogg") not in others:
            voices.setdefault(file, {"file": file + ".ogg", "length": length, "langs": ["en"]})

    for b, (rows, count) in BUILDINGS.items():
        for s in range(count):
            k = LAST[b][s]
            files = rows(s)
            master = True
            for i, f in enumerate(files):
                if f.endswith(".png"):
                    picture(f, 1440, 800, note="a stage background, wide and high enough for every view")
                    continue
                e = skeletons.get(f)
                if e is None:
                    w, h, y = (760, 320, -90) if master else (300, 170, -150)
                    x = 0 if master else (-260 if i % 2 else 260)
                    e = {"file": f, "w": w, "h": h, "animations": {}, "bones": [{"name": "root"}],
                         "slots": [{"name": "body", "w": w, "h": h, "x": x, "y": y}]}
                    skeletons[f] = e
                for n in range(1, k + 1):
                    e["animations"].setdefault("action_%d" % n, ACTION)
                    if n < k:
                        e["animations"].setdefault("idle_%d" % n, IDLE)
                master = False
            # The sounds of the row.
            folder = ("games/trains/" if b in (0, 1, 2, 16) else "") + "h%d/snd_building/" % b
            base = folder + "h%d_action_" % (s + 1)
            second = s in SECOND_IDLE.get(b, {})
            sound(base + ("idle_1" if second or (b == 4 and s == 13) else "idle"), 2.0)
            if second:
                sound(base + "idle_2", 2.0)
            if b == 4 and s == 5:
                sound(base + "idle_3", 2.0)
            for i in range(1, k + 1):
                if b == 6:
                    suffix = str(i)
                elif i == 1:
                    suffix = "enter"
                elif i == k:
                    suffix = "out"
                else:
                    suffix = str(i - 1)
                sound(base + suffix, 1.0)
            voice("trains/lets_build/" + VOICES[7 if b == 16 else b][s], 2.0)

    for f, extra in PAUSE.items():
        e = skeletons[f]
        for a, length in extra.get("anims", {}).items():
            e["animations"][a] = length
        for bone, pos in extra.get("bones", {}).items():
            e["bones"].append(dict({"name": bone, "parent": "root"}, **pos))
            e["slots"].append({"name": bone, "bone": bone, "w": 90, "h": 70, "colour": "#f0e060"})
        for slot in extra.get("slots", []):
            e["slots"].append({"name": slot, "w": 80, "h": 60, "x": 180, "y": -40, "colour": "#e08040"})
        if "note" in extra:
            e["note"] = extra["note"]
    # Building 0 decor, the backyard skeleton's file is a stage row's already.
    decor = "games/trains/h0/building/decor/"
    for f, w, h in [("spr_backyard.png", 420, 240), ("spr_klumba_2_0.png", 160, 90), ("spr_klumba_1_0.png", 160, 90),
                    ("spr_perron_1.png", 1200, 60), ("spr_railroad.png", 1300, 40), ("spr_perron_2.png", 1200, 50),
                    ("spr_klumba_3_0.png", 220, 100), ("spr_klumba_2_1.png", 160, 90),
                    ("spr_klumba_1_1.png", 160, 90), ("bg_sd.png", 1440, 800), ("perron_1_sd.png", 1300, 120)]:
        picture(decor + f, w, h)
    picture("h4/building/decor/bg.png", 700, 400, note="building 4 stage 0's background, carried by its skeleton")

    for n, (w, h) in enumerate([(220, 90), (260, 110), (180, 80), (300, 120)]):
        name = ["cloud_1_1", "cloud_2_1", "cloud_1_2", "cloud_2_2"][n]
        picture("games/trains/oblaka/" + name + ".png", w, h, shape="roundrect", colour="#f4f8fc",
                note="cloud pictures of different widths, so the row's spacing shows")

    ia = "games/trains/interactive/"
    picture(ia + "switch_1.png", 90, 180, colour="#8a5a2a", note="the lever at rest; its box is the touch area")
    picture(ia + "switch_2.png", 90, 180, colour="#b07a3a", note="the lever pulled (mirrored for a pull right)")
    picture(ia + "vetka1_magik_p1s2.png", 120, 80, colour="#40a040")
    picture(ia + "SAMOVARholod_p1s3.png", 90, 110, colour="#c0c0d0")
    picture(ia + "DVER_old.png", 80, 120, colour="#805030")

    sets = {"london_end_puzzle": ["g16_locomotive", "g17_coach", "g18_carriage_restaurant", "g19_open_wagon"],
            "wizard_end_puzzle": ["g22_locomotive", "g23_railway_carriage_adult", "g24_railway_carriage_kids",
                                  "g25_railway_carriage_other"],
            "western_end_puzzle": ["g30_locomotive", "g31_mail_wagon", "g32_coach_wild_west", "g33_hopper"],
            "children_end_puzzle": ["g36_children_locomotive", "g37_red_trailer", "g38_yellow_trailer",
                                    "g39_blue_trailer"],
            "orientexpress_end_puzzle": ["g44_locomotive_dark_blue", "g45_sleeping_car_with_platform",
                                         "g46_sleeping_car", "g47_baggage_car"],
            "rw_crossing_end_puzzle": ["g50_traction_locomotive", "g8_red_freight_car", "g10_blue_freight_car",
                                       "g13_green_freight_car"]}
    for folder, cars in sets.items():
        for c in cars:
            for suffix in (".png", "_slot.png"):
                picture("transport/puzzle/%s/%s%s" % (folder, c, suffix), 320, 160)
    sub = "transport/puzzle/subway_end_puzzle/"
    for item, outline in [("spr_g56_underground_carriage", "g56_underground"),
                          ("spr_g57_locomotive_subway_1", "g57_locomotive"),
                          ("spr_g157_locomotive_subway_3", "g157_locomotive")]:
        picture(sub + item + ".png", 320, 160)
        picture(sub + outline + ".png", 320, 160)
        picture(sub + outline + "_slot.png", 320, 160)

    for v, length in [("ph_help_plant", 1.5), ("ph_continue_1", 1.2), ("ph_continue_2", 1.2),
                      ("ph_continue_3", 1.2), ("ph_continue_4", 1.2), ("ph_light_tutor_video_1", 1.2),
                      ("ph_light_tutor_video_2", 1.2), ("ph_light_tutor_auto_puzzle_1", 1.5)]:
        voice("trains/help/" + v, length)
    for n in (10, 11, 13, 21, 28, 29, 35):
        for k in (1, 3):
            voice("trains/lets/ph_lets_crack%d_%d" % (n, k), 1.5)
    for name in ("london", "magic", "western", "children", "orientexpr", "rwcross", "metro", "even"):
        voice("next_game/gc_" + name, 1.5)
        voice("next_game/gc_end_" + name, 1.5)

    data = {
        "note": "Station building: every stage row's layers (skeletons with action_N / idle_N, building 1's pause "
                "animations, the bones and slots its pieces collapse and hide), decor, clouds, the lever and piece "
                "pictures, every building sound and voice. Made by trains/station_building/tools/make_standin.py. "
                "Voices are English only; other languages fall back to them.",
        "pictures": sorted(pictures.values(), key=lambda e: e["file"]),
        "skeletons": sorted(skeletons.values(), key=lambda e: e["file"]),
        "sounds": sorted(sounds.values(), key=lambda e: e["file"]),
        "voices": sorted(voices.values(), key=lambda e: e["file"]),
    }
    with open(OUT, "w") as out:
        out.write("{\n")
        keys = list(data.keys())
        for i, key in enumerate(keys):
            value = data[key]
            if isinstance(value, str):
                out.write(' "%s": %s' % (key, json.dumps(value)))
            else:
                out.write(' "%s": [\n' % key)
                out.write(",\n".join("  " + json.dumps(e) for e in value))
                out.write("\n ]")
            out.write(",\n" if i + 1 < len(keys) else "\n")
        out.write("}\n")
    print("%s: %d pictures, %d skeletons, %d sounds, %d voices" %
          (OUT, len(pictures), len(skeletons), len(sounds), len(voices)))


if __name__ == "__main__":
    main()
