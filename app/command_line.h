#pragma once
// What the command line asks for before the clock starts. "--help" (or "-h") or "--version" alone are
// answered on standard output without a window; every other command line runs the clock
// (private mode only for "/P" or "/p" alone, see PrivateModeFromArguments).
//
//   CommandLineAnswer({"--version"}, "2.1");   // "meridex 2.1\n"
//   CommandLineAnswer({"/P"}, "2.1");          // empty: run the clock

#include <optional>
#include <span>
#include <string>
#include <string_view>

std::optional<std::string> CommandLineAnswer(std::span<const std::string> arguments, std::string_view version);
