#include "platform/engine/ScriptHooks.h"

#include <map>

namespace wr::ScriptHooks {
namespace {
std::map<std::string, Handler, std::less<>>& Table() {
  static std::map<std::string, Handler, std::less<>> table;
  return table;
}
}  // namespace

void Register(std::string step, Handler handler) {
  Table()[std::move(step)] = std::move(handler);
}

const Handler* Find(std::string_view step) {
  auto it = Table().find(step);
  return it == Table().end() ? nullptr : &it->second;
}
}  // namespace wr::ScriptHooks
