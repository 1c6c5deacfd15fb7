#pragma once
// A part of the program kept in a module of its own and loaded when it is
// first used, so the libraries it needs are not loaded at every start (the
// print preview, which needs the print support library).
//
// A module is looked for in the program's data folder (the build tree, a
// folder install, tests) and in <prefix>/lib/veltro-cps beside the
// <prefix>/bin of the executable (an installed prefix).
#include <string>
#include <vector>

namespace veltro::platform {

// The folders a module may lie in, in the order they are tried.
std::vector<std::string> ModuleFolders(const std::string& programFolder, const std::string& executableFolder);

class LateModule {
 public:
  // fileName: "veltro-print.so"; folders: see ModuleFolders.
  LateModule(std::string fileName, std::vector<std::string> folders);

  // The module's function `symbol`, the module loaded first; nullptr when
  // it cannot be had, error() then says which file and why.
  void* Function(const char* symbol);
  const std::string& error() const { return error_; }

 private:
  std::string fileName_;
  std::vector<std::string> folders_;
  std::string error_;
};

}  // namespace veltro::platform
