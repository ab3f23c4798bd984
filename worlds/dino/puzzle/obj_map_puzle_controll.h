#pragma once
// The map puzzle's controller, and the drag-puzzle engine the skeleton and egg puzzles share: it
// lays out the board, the slots and the shuffled bar of parts, plays the intro, runs the hints
// and ends the puzzle. User events: 15 a voice has ended (re-arm the hint), 0 the end. Alarms:
// 1 the hint, 2 the end.
#include "engine/runtime/instance.h"
#include "engine/runtime/world.h"
#include "worlds/dino/puzzle/drag_puzzle_setup.h"

struct obj_map_puzzle;
struct obj_map_puzle_el;
struct obj_map_puzle_part;

struct obj_map_puzle_controll : Instance {
    static constexpr double bar_full = 170, bar_item_height = 140, cell_step = 160;

    DragPuzzleSetup setup;
    bool tutorial = false;
    std::string map_name;
    double map_x = 0, map_y = 0;
    double bar_width = 0;
    bool bar_hide = false;
    bool first_start_help = true;
    int board = noone;

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int n) override;
    void on_room_end() override;
    void on_draw() override;

    void start_helper();
    void stop_helper();

  protected:
    // What the puzzle in a room differs by; the map puzzle's by default.
    virtual DragPuzzleSetup make_setup() const;
    virtual obj_map_puzzle* make_board(double x, double y);
    virtual obj_map_puzle_el* make_slot(double x, double y, double depth);
    virtual obj_map_puzle_part* make_part(double x, double y);
    virtual void play_intro();
    virtual void on_finished() {} // right after the praise has started

  private:
    void hint();
    void finish();
};

// A puzzle whose board, slots and parts are object types of its own.
template <class Board, class Slot, class Part> struct drag_puzzle_of : obj_map_puzle_controll {
  protected:
    obj_map_puzzle* make_board(double x, double y) override { return instance_create<Board>(x, y, 1); }
    obj_map_puzle_el* make_slot(double x, double y, double d) override {
        return instance_create<Slot>(x, y, d);
    }
    obj_map_puzle_part* make_part(double x, double y) override { return instance_create<Part>(x, y, -10); }
};

// The controller of the running puzzle, or null.
obj_map_puzle_controll* drag_puzzle_controller();
