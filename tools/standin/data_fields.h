#pragma once
// Reads the fields of one JSON object of a data file, with messages that say where the fault is.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"

namespace standin {

class Fields {
  public:
    // Every key of `obj` must be one of `allowed`: a misspelt key would otherwise be lost quietly.
    Fields(const nlohmann::json& obj, std::string where, std::initializer_list<const char*> allowed);

    const std::string& where() const { return where_; }
    bool has(const char* key) const { return obj_->contains(key); }
    const nlohmann::json& raw(const char* key) const { return obj_->at(key); }

    std::string text(const char* key) const;
    std::string text_or(const char* key, const std::string& fallback) const;
    int whole(const char* key, int lo, int hi) const;
    int whole_or(const char* key, int lo, int hi, int fallback) const;
    double number(const char* key, double lo, double hi) const;
    double number_or(const char* key, double lo, double hi, double fallback) const;
    bool flag_or(const char* key, bool fallback) const;
    std::optional<uint32_t> colour(const char* key) const; // "#rrggbb"
    std::vector<std::string> texts(const char* key) const; // a list of texts; absent: empty

    [[noreturn]] void fail(const std::string& what) const;

  private:
    const nlohmann::json* obj_;
    std::string where_;
};

// Throws DataError with "where: what".
[[noreturn]] void data_fail(const std::string& where, const std::string& what);

} // namespace standin
