// A damaged user record never stops the assembly screens: the fields they read are taken only
// after the record's own kind checks, and a list too short reads as its default.
#include <gtest/gtest.h>

#include "tests/trains/assembly/assembly_fixture.h"
#include "trains/assembly_ride/assembly_record.h"
#include "trains/assembly_ride/obj_inf_sborka_poezda_controller.h"

namespace {
// The rows cover wrong kinds, short lists, a record that is itself a list, and text that is not
// JSON. The drum test picks rows by index, so add new ones at the end.
const char* const damaged[] = {
    R"({"pass_tutor":"done"})",
    R"({"pass_tutor":[]})",
    R"({"pass_tutor":[0]})",
    R"({"pass_tutor":null})",
    R"({"pass_tutor":[null,"a"]})",
    R"({"pass_tutor":{"0":0}})",
    R"({"mg_first_run":"yes","mg_new_content":[1],"curr_building":"x"})",
    R"([0,1])",
    "not a record at all",
    "",
};
} // namespace

TEST(DamagedRecord, TheSlotScreenRunsToTheRideOnTheDefaults) {
    for (const char* file : damaged) {
        SCOPED_TRACE(file);
        // An empty string is Assembly's default argument, so the empty row is passed as a single
        // space.
        Assembly a(std::string(file).empty() ? " " : file);
        ASSERT_TRUE(a.enter_from_menu());
        // This holds for the row [0] too: a list of one is too short, so its 0 is not used.
        EXPECT_EQ(assembly_guide_flag(), 1) << "the default assembly guide";
        a.g.touch(0, 400, 288); // a release reads the guide flag
        a.g.touch(0, a.ctrl()->x, a.ctrl()->y);
        ASSERT_TRUE(a.g.run_until_room(room_id("rm_wagons_mech"), 600));
        auto saved = read_json(a.g.save("userdata.json"));
        ASSERT_TRUE(saved["pass_tutor"].is_array());
        // Leaving for the ride saves a list of full length again, whatever was loaded.
        EXPECT_EQ(saved["pass_tutor"].size(), 2u);
    }
}

TEST(DamagedRecord, TheDrumScreenTakesTheGuidedRun) {
    for (const char* file : {damaged[0], damaged[2], damaged[6], damaged[8]}) {
        SCOPED_TRACE(file);
        Assembly a(file);
        ASSERT_TRUE(a.open("rm_inf_sborka_poezda"));
        auto* c = instance_find<obj_inf_sborka_poezda_controller>();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->tutorial, 1);
        EXPECT_EQ(global.ud->mg_first_run, 1);
        EXPECT_EQ(read_json(a.g.save("userdata.json"))["mg_first_run"], 1);
    }
}

TEST(DamagedRecord, AListShortenedAtRunTimeReadsAsItsDefault) {
    Assembly a;
    ASSERT_TRUE(a.to_menu());
    // Shortened after loading, when the checks made on reading the file no longer help: both the
    // read and the write of the flag must cope with an empty list themselves.
    assembly_record().pass_tutor.clear();
    EXPECT_EQ(assembly_guide_flag(), 1);
    assembly_guide_done();
    EXPECT_EQ(assembly_record().pass_tutor, (std::vector<double>{0, 1}))
        << "the ride's flag keeps its default";
    EXPECT_EQ(assembly_guide_flag(), 0);
}
