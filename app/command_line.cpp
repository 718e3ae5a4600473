/*
 * Turns a lone help or version option into the text that main prints before it ends; an empty
 * result lets main go on to the display check.
 */
#include "app/command_line.h"

#include "engine/text_language.h"

namespace {

// TRANSLATORS: keep the options (/P, -h, --help, --version) and the file names as they are; lines of at most 80 characters.
constexpr std::string_view HelpText = MarkedText(
    "Usage: meridex [/P]\n"
    "       meridex -h | --help | --version\n"
    "\n"
    "A world clock: the time and weekday at six places, with the local time and date.\n"
    "\n"
    "  /P, /p      private mode: keep the settings file MERDX21.INI beside the program\n"
    "              instead of in the configuration directory\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Settings are kept in $XDG_CONFIG_HOME/MERDX21.INI, or ~/.config/MERDX21.INI when\n"
    "XDG_CONFIG_HOME is not set. In the window, Help > Contents opens the help and\n"
    "File > Exit stops the clock.\n"
    "meridex-texts prints what the window shows, without a display.\n");

}

std::optional<std::string> CommandLineAnswer(std::span<const std::string> arguments, std::string_view version)
{
    // The size test also guards arguments[0] against an empty list; two arguments, such as --help
    // /P, get no answer.
    if (arguments.size() != 1)
        return std::nullopt;
    // HelpText is only marked for translation, so main must set the text lookup before this call.
    if (arguments[0] == "--help" || arguments[0] == "-h")
        return std::string(TextInLanguage(HelpText));
    if (arguments[0] == "--version")
        return "meridex " + std::string(version) + "\n";
    // An unknown option ends here too, without an error message.
    return std::nullopt;
}
