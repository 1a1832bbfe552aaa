#pragma once

#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "app/ScriptHost.h"

namespace engine {
class Node;
}

namespace app {

// Runs a script of driver commands against a host, one command a line, printing one line per
// query. A command that cannot be carried out prints "error: ..." and the script goes on.
// With echo on, each printed line is labelled with the command that printed it:
// "state cash: 51", "tap **/x: error: not tappable: **/x".
class ScriptDriver {
 public:
  using Output = std::function<void(const std::string& line)>;

  ScriptDriver(ScriptHost& host, Output output);

  void Run(std::istream& script);
  // Runs one line; false when it printed an error.
  bool RunLine(const std::string& line);
  bool HadErrors() const { return errors_ > 0; }
  void SetEcho(bool echo) { echo_ = echo; }

 private:
  bool Fail(const std::string& message);
  bool Print(const std::string& line);
  void Emit(const std::string& line);
  bool Execute(const std::string& command, const std::vector<std::string>& args,
               const std::string& rest);
  bool Wait(const std::vector<std::string>& args);
  bool Tap(const std::vector<std::string>& args, bool down, bool up);
  bool Clock(const std::vector<std::string>& args);
  bool Zone(const std::vector<std::string>& args);
  bool Get(const std::vector<std::string>& args);
  bool State(const std::vector<std::string>& args);
  bool Set(const std::vector<std::string>& args, const std::string& rest);
  bool Calc(const std::vector<std::string>& args);
  bool Export();
  bool Import(const std::vector<std::string>& args);
  bool PrintList(const std::vector<std::string>& items);
  engine::Node* Find(const std::string& path);
  bool Tappable(engine::Node& node);

  ScriptHost& host_;
  Output output_;
  int errors_ = 0;
  bool echo_ = false;
  std::string command_;  // the line being run, trimmed, for the echo
};

}  // namespace app
