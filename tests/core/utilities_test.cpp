// The shared toolbox: debug prints, membership, random draws that avoid values, ranges, lists,
// instance creation and queries.
#include <gtest/gtest.h>

#include <set>

#include "core/dlog.h"
#include "core/ds_list.h"
#include "core/get_min_depth.h"
#include "core/random_ex.h"
#include "core/ranges.h"
#include "core/select_obj_where.h"
#include "core/values.h"
#include "engine/io/debug.h"
#include "engine/runtime/random.h"
#include "tests/support/game_boot.h"

namespace {
// Writes depth inside on_create, so the depth rule test can tell whether this value or the one
// given to instance_create is left at the end.
struct SetsOwnDepth : Instance {
    void on_create() override { depth = 7; }
};
// Copies name while on_create runs, so name_in_create shows what the event could see. It starts as
// "unset", not empty, so a hook that did not run could not pass for one that saw an empty name.
struct SeesName : Instance {
    std::string name, name_in_create = "unset";
    void on_create() override { name_in_create = name; }
};
struct Crate : Instance {
    double hp = 0, limit = 0;
};

// The static is filled by a lambda on the first call, so the room is registered once per process
// and later calls return the same id.
int util_room() {
    static int r = [] {
        RoomDef def;
        def.name = "rm_core_utilities_test";
        return room_register(def);
    }();
    return r;
}

// Starts in the empty room above without booting the game or drawing, so the instances a test
// counts or compares are the ones it creates itself.
TestGame bare() { return TestGame({.boot_game = false, .draw = false, .start_room = util_room()}); }
} // namespace

TEST(Utilities, DebugPrints) {
    debug_lines_clear();
    // The number sets the length of the bar: 5 gives 20 '=' signs, 0 leaves just the space before
    // the text, and the call without a number gives four.
    ssd("lang fr", 5);
    ssd("plain", 0);
    ssd(3.0);
    dlog("a", 2);
    // A call without arguments adds no line. The five lines expected are three from ssd and one
    // for each of the two values given to dlog.
    dlog();
    const auto& l = debug_lines();
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], std::string(20, '=') + " lang fr");
    EXPECT_EQ(l[1], " plain");
    EXPECT_EQ(l[2], "==== 3");
    EXPECT_EQ(l[3], "a");
    EXPECT_EQ(l[4], "2");
}

TEST(Utilities, MembershipAndArrays) {
    // With no candidates to compare against, the answer is false, not an error.
    EXPECT_FALSE(equals_to_oneof(3));
    EXPECT_FALSE(any_equals(std::string("x")));
    EXPECT_TRUE(equals_to_oneof(3, 1, 2, 3));
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3, so an exact comparison would
    // fail here.
    EXPECT_TRUE(equals_to_oneof(0.1 + 0.2, 0.3)); // the game's one tolerance
    EXPECT_TRUE(any_equals(std::string("b"), std::string("a"), std::string("b")));
    // A JSON string holding "1" does not equal the number 1: the types are not converted to make
    // them match.
    EXPECT_FALSE(equals_to_oneof(nlohmann::json("1"), 1));

    std::vector<int> twice{5, 7, 5};
    // With duplicates the first index is returned: 5 stands at 0 and 2, and 0 is wanted.
    EXPECT_EQ(array_find(twice, 5), 0);
    EXPECT_EQ(array_find(twice, 9), -1);
    EXPECT_EQ(array_find(std::vector<int>{}, 1), -1);

    std::vector<int> a{1, 2, 3, 2};
    // With nothing to remove the result points at the caller's own array, so the addresses are
    // compared. Writing through that result would change the source.
    EXPECT_EQ(&array_remVals(a), &a);
    // With a value to remove the result is a separate array: both 2s are gone from it, while a
    // keeps all four elements.
    auto r = array_remVals(a, 2);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (std::vector<int>{1, 3}));
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 2}));
    // Removing everything gives an empty result, not an empty array, so callers must test it
    // before dereferencing. An array that was empty from the start answers the same way.
    EXPECT_FALSE(array_remVals(a, 1, 2, 3));
    EXPECT_FALSE(array_remVals(std::vector<int>{}, 1));
}

TEST(Utilities, RandomDrawsAvoidValues) {
    random_set_seed(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        // Draws from 0 to 9 inclusive without 3. That leaves nine possible values, and 500 draws
        // are enough to expect each of them in seen.
        int v = irandom_ex(9, 3);
        ASSERT_NE(v, 3);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 9u);
    for (int i = 0; i < 200; ++i) {
        // The last argument says how many array entries count. The first three forbid 0, 1 and 2,
        // which leaves 3 and 4; the 9 is not among them.
        int v = irandom_ex_(4, {0, 1, 2, 9}, 3);
        ASSERT_TRUE(v == 3 || v == 4) << v;
    }
    // A count of 0 forbids nothing, although the array lists the whole range.
    int plain = irandom_ex_(2, {0, 1, 2}, 0);
    EXPECT_TRUE(plain >= 0 && plain <= 2);

    for (int i = 0; i < 50; ++i) {
        // Three values from a range of three must be a permutation of 1, 2, 3 if none repeats. The
        // order is random, so a sorted copy is compared.
        auto arr = irandom_arr(1, 3, 3);
        ASSERT_TRUE(arr);
        std::vector<int> sorted = *arr;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
    }
    EXPECT_FALSE(irandom_arr(1, 3, 0));
    auto one = irandom_arr(4, 4, 1);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, std::vector<int>{4});
}

// Cases no caller reaches end with a logged result instead of hanging or reading past the end.
TEST(Utilities, ImpossibleDrawsEndAndAreLogged) {
    debug_lines_clear();
    // All of 0, 1 and 2 are forbidden, so no draw can satisfy the call. It must still return, with
    // a value inside the range.
    int v = irandom_ex(2, 0, 1, 2);
    EXPECT_TRUE(v >= 0 && v <= 2);
    // Four different values cannot come from 1 to 3, nor two from the single value 2, so both
    // calls give no array.
    EXPECT_FALSE(irandom_arr(1, 3, 4));
    EXPECT_FALSE(irandom_arr(2, 2, 2));
    int w = irandom_ex_(1, {0}, 5); // count beyond the array: only its values count
    EXPECT_EQ(w, 1);
    int logged = 0;
    for (auto& l : debug_lines())
        if (l.find("irandom") != std::string::npos) ++logged;
    // Counts lines by the shared part of the function names: four impossible calls above, four
    // lines.
    EXPECT_EQ(logged, 4);
}

TEST(Utilities, Ranges) {
    struct L {
        double a, b, v, want;
    };
    // lecf gives how far v lies from a to b, held between 0 and 1: 50 of 0..100 is 0.5 and 150 is
    // 1. With the ends reversed there is no fraction: 50 gives 0, while 100 and 200 give 1.
    for (L c : {L{0, 100, 50, 0.5}, L{0, 100, -10, 0}, L{0, 100, 0, 0}, L{0, 100, 100, 1}, L{0, 100, 150, 1},
                L{100, 0, 50, 0}, L{100, 0, 100, 1}, L{100, 0, 200, 1}})
        EXPECT_DOUBLE_EQ(lecf(c.a, c.b, c.v), c.want) << c.a << " " << c.b << " " << c.v;
    struct W {
        double v, max, want;
    };
    // The period is max + 1, so with max 5 the value 7 becomes 1, -1 becomes 5 and -0.5 becomes
    // 5.5. Adding 6 to -1e-17 rounds to exactly 6, which is outside the range, hence the wanted 0.
    for (W c : {W{7, 5, 1}, W{6, 5, 0}, W{-1, 5, 5}, W{-6, 5, 0}, W{-7, 5, 5}, W{2.5, 5, 2.5},
                W{-0.5, 5, 5.5}, W{3, 0, 0}, W{-1e-17, 5, 0}})
        EXPECT_DOUBLE_EQ(wrap(c.v, c.max), c.want) << c.v << " " << c.max;

    debug_lines_clear();
    // Equal ends leave no span to divide by, so the result is a step: 1 at the end itself, 0 below
    // it.
    EXPECT_DOUBLE_EQ(lecf(5, 5, 5), 1);
    EXPECT_DOUBLE_EQ(lecf(5, 5, 4), 0);
    EXPECT_DOUBLE_EQ(wrap(3, -1), 0);
    EXPECT_EQ(debug_lines().size(), 2u);
}

TEST(Utilities, Lists) {
    std::vector<int> l{1, 2, 3};
    // The reversed values come back as a new list and the source is emptied, so a caller must not
    // go on using the old list for its contents.
    auto r = ds_list_reverse(&l);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(l.empty());
    debug_lines_clear();
    // The element type is spelled out because there is no argument to deduce it from.
    EXPECT_FALSE(ds_list_reverse<int>());
    ASSERT_EQ(debug_lines().size(), 1u);
    EXPECT_EQ(debug_lines()[0], "ds_list_reverse() empty argument!");

    std::vector<std::string> ab{"a", "b"};
    // Pops from the back and shortens the list. On an empty list there is no value to return and
    // the list stays as it was.
    EXPECT_EQ(ds_list_pop(ab), "b");
    EXPECT_EQ(ab, std::vector<std::string>{"a"});
    std::vector<std::string> none;
    EXPECT_FALSE(ds_list_pop(none));
    EXPECT_TRUE(none.empty());
}

TEST(Utilities, InstanceCreateDepthRule) {
    TestGame g = bare();
    // Without a depth argument an instance gets -1. A depth written in on_create wins over both
    // this default and an explicit argument, as the 7s below show.
    EXPECT_EQ(instance_create<Crate>(0, 0)->depth, -1);
    EXPECT_EQ(instance_create<Crate>(0, 0, 10)->depth, 10);
    EXPECT_EQ(instance_create<SetsOwnDepth>(0, 0)->depth, 7);
    EXPECT_EQ(instance_create<SetsOwnDepth>(0, 0, 10)->depth, 7);
    auto* s = instance_create<SeesName>(0, 0);
    // Assigned after instance_create has returned, when on_create has already run. That is why the
    // copy holds an empty string and not "no_inet".
    s->name = "no_inet";
    EXPECT_EQ(s->name_in_create, "");
}

TEST(Utilities, SelectObjWhere) {
    TestGame g = bare();
    auto* a = instance_create<Crate>(0, 0);
    auto* b = instance_create<Crate>(0, 0);
    auto* c = instance_create<Crate>(0, 0);
    a->hp = 5, b->hp = 1, c->hp = 9;
    a->limit = 9, b->limit = 0, c->limit = 9;
    // Each instance is compared by its own variables.
    EXPECT_EQ(select_obj_where<Crate>(&Crate::hp, ">", 3), a->id);
    // A member on the right side is read from the same instance: 5 against 9, 1 against 0, 9
    // against 9, so just c matches.
    EXPECT_EQ(select_obj_where<Crate>(&Crate::hp, "==", &Crate::limit), c->id);
    // The last argument asks for all matches as a JSON array. Order is part of the comparison: c
    // comes before a, although a was created first.
    EXPECT_EQ(select_obj_where<Crate>(&Crate::hp, ">", 3, true), nlohmann::json({c->id, a->id}));
    // No match gives noone even when a list is asked for, so callers cannot assume they get an
    // array.
    EXPECT_EQ(select_obj_where<Crate>(&Crate::hp, ">", 100, true), noone);
    EXPECT_EQ(select_obj_where<Crate>(&Crate::hp, "<", 0), noone);
    EXPECT_EQ(select_obj_where<Crate>(&Crate::hp, "<=", 1), b->id);
    // Both b and c differ from 5; the single result is b, the one created earlier.
    EXPECT_EQ(select_obj_where<Crate>(&Crate::hp, "!=", 5), b->id);
    debug_lines_clear();
    // An unknown operator is treated as "==", so 9 finds c.
    EXPECT_EQ(select_obj_where<Crate>(&Crate::hp, "~", 9), c->id);
    EXPECT_EQ(debug_lines().size(), 3u); // once per instance looked at
    EXPECT_EQ(debug_lines()[0], "select_obj_where() default return with \"==\" znak argument");
}

TEST(Utilities, MinDepth) {
    TestGame g = bare();
    instance_create<Crate>(0, 0, 4);
    // The result does not rise above 0: a lone instance at depth 4 still gives 0.
    EXPECT_EQ(get_min_depth(), 0);
    auto* hidden = instance_create<Crate>(0, 0, -500);
    // Invisible instances are skipped, otherwise -500 would be the answer.
    hidden->visible = false;
    EXPECT_EQ(get_min_depth(), 0);
    instance_create<Crate>(0, 0, -20);
    EXPECT_EQ(get_min_depth(), -20);
}
