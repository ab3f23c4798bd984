#pragma once
// What differs between barges in the crane stage, looked up by the current barge's short key,
// and the fastening points of the cargo pictures.
#include <array>
#include <string>
#include <vector>

struct obj_stock_controller;

// [dx, dy, depth offset]
using StockPos = std::array<double, 3>;
// [pile type, loads]: loads above 0 a source pile, below 0 a destination pile.
using StockPile = std::array<int, 2>;

// Each reads the current barge; the forms with a key read that barge's row or the default.
std::vector<std::string> get_stock_items();
std::vector<std::string> get_stock_items(const std::string& key);
// Empty for a barge without piles (hook mode).
std::vector<StockPile> get_stock_kucha_data();
std::vector<StockPile> get_stock_kucha_data(const std::string& key);
std::vector<StockPos> get_gruz_start_pos();
std::vector<StockPos> get_gruz_start_pos(const std::string& key);
std::vector<StockPos> get_gruz_end_pos();
std::vector<StockPos> get_gruz_end_pos(const std::string& key);
// Appends the barge's stack group to the controller's list.
void get_stock_stack(obj_stock_controller& c);
std::vector<int> get_stock_stack(const std::string& key);
std::vector<std::string> get_stock_train_nabor();
std::vector<std::string> get_stock_train_nabor(const std::string& key);

struct Kreplenie {
    double lx = 0, ly = 0, rx = 0, ry = 0; // from the picture's centre
    double hang = 0;
};
// The table row of a cargo picture; false for a name it lacks.
bool stock_kreplenie_row(const std::string& name, Kreplenie& out);
