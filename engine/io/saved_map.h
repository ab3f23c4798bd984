#pragma once
// A saved key-value map: text keys to numbers, texts, flags and date-times. An absent key is
// distinct from 0, false and "". Saved whole as one line of JSON, read back with the same kinds.
#include <map>
#include <optional>
#include <string>
#include <vector>

class SavedMap {
  public:
    enum class Kind { Number, Text, Flag, DateTime };
    struct Value {
        Kind kind = Kind::Number;
        double num = 0; // number, date-time, or 1/0 for a flag
        std::string text;
    };

    void set_number(const std::string &key, double v);
    void set_text(const std::string &key, const std::string &v);
    void set_flag(const std::string &key, bool v);
    void set_datetime(const std::string &key, double dt);

    bool exists(const std::string &key) const;
    std::optional<Kind> kind(const std::string &key) const;
    std::optional<Value> get(const std::string &key) const;

    // Typed reads; absent keys and keys of another kind give the default. A flag reads as 1 or 0
    // and a date-time as its day number where a number is asked for; a number reads as a flag by
    // the engine's truth rule (0.5 and above is true) and as a date-time by its value.
    double get_number(const std::string &key, double def = 0) const;
    std::string get_text(const std::string &key, const std::string &def = "") const;
    bool get_flag(const std::string &key, bool def = false) const;
    double get_datetime(const std::string &key, double def = 0) const;

    bool remove(const std::string &key);
    std::vector<std::string> keys() const; // sorted
    size_t size() const { return values_.size(); }
    void clear() { values_.clear(); }

    // One-line JSON object; date-times as {"$datetime": n}.
    std::string to_json_text() const;
    // Writes the map to a game path in the save area (temporary file, then rename).
    bool save(const std::string &path) const;

    // The map in a file, or nothing when the file is missing, unreadable, cut short or no JSON
    // object. Members of a kind a map cannot hold are dropped with a debug line.
    static std::optional<SavedMap> load(const std::string &path);
    static std::optional<SavedMap> from_json_text(const std::string &text);

  private:
    std::map<std::string, Value> values_;
};
