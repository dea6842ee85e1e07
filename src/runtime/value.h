#pragma once
#include <map>
#include <string>
#include <variant>

namespace rt {

// A member's value on a clip: none, a number, a flag or a text.
using Value = std::variant<std::monostate, double, bool, std::string>;

std::string format_number(double v);  // shortest text that reads back as the same double
std::string format_value(const Value& v);

class Members {
 public:
  void set(const std::string& name, Value v) { values_[name] = std::move(v); }
  const Value* find(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
  }
  double num(const std::string& name, double fallback = 0) const {
    const Value* v = find(name);
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : fallback;
  }
  bool flag(const std::string& name, bool fallback = false) const {
    const Value* v = find(name);
    return v && std::holds_alternative<bool>(*v) ? std::get<bool>(*v) : fallback;
  }

 private:
  std::map<std::string, Value> values_;
};

}  // namespace rt
