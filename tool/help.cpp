// What each command of marrowstone-tool is for, shown by --help. The usage
// line itself stays with the command that parses it; this table adds the
// explanation and an example, so a command without an entry still gets its
// usage line.

#include <cstring>

#include "Tool.h"

namespace {

// Each entry pairs a command name with its explanation and one example line. printCommandHelp
// prints the usage line first, then this text, then the example under "example:". The text keeps
// its embedded line breaks, so each line is laid out here as it will appear on the terminal. An
// entry whose name matches no registered command is never shown, because help is only looked up
// for a command that main has already found.
const ToolHelp kHelp[] = {
    {"validate",
     "Checks a resource folder as the game reads it: every GUI file, text table, level, picture, sound\n"
     "and data file the game names. Prints one line per problem; exits 1 when there is any.",
     "marrowstone-tool validate build/bin/game"},
    {"rcm",
     "Reads and edits configuration files (levels, settings, profiles, data files) exactly as the game\n"
     "does. resave writes the file back through the game's writer; get prints one value of a key path\n"
     "(groups joined by '::', INDEX counts the comma-separated values from 0); set-string and set-float\n"
     "change one value and write the result to OUT.",
     "marrowstone-tool rcm get game/data/levels/level-3.txt level::data::size 0"},
    {"txt",
     "Prints line N (counted from 1) of a text table as the game would show it, or the game's marker\n"
     "for a line beyond the table.",
     "marrowstone-tool txt game/txt/en/game.txt 1"},
    {"gui",
     "Reads a GUI description file with its Lua start script and prints the objects it made, with the\n"
     "reader's diagnostics.",
     "marrowstone-tool gui game/gfx/gui/options/en/options.gui"},
    {"shot-gui",
     "Draws a GUI file headless after F frames and saves the picture; --mouse puts the pointer over a\n"
     "point (for the hover look) and --hold keeps the button pressed (the click look).",
     "marrowstone-tool shot-gui game/gfx/gui/options/en/options.gui options.png --mouse 512 400"},
    {"level",
     "Loads a level file and reports its size, chip kinds, goals, marks, chains and creators, with the\n"
     "loader's diagnostics; --resave writes it back through the game's writer.",
     "marrowstone-tool level game/data/levels/level-7.txt --resave /tmp/level-7.txt"},
    {"shot-level", "Draws a level's board as it stands at the start, on its background, and saves the picture.",
     "marrowstone-tool shot-level game/data/levels/level-12.txt level-12.png"},
    {"swap",
     "Swaps two neighbouring chips of a level and prints what the rules did: matches, scores, falls\n"
     "and the board after everything settled.",
     "marrowstone-tool swap game/data/levels/level-1.txt 2 3 2 4"},
    {"autoplay",
     "Lets the bot play a level headless until it is won and prints the moves, score and clock;\n"
     "--power-ups lets it buy and use power-ups, --max-moves stops it early.",
     "marrowstone-tool autoplay game/data/levels/level-9.txt --seed 3"},
    {"shot",
     "Plays a level headless for a while (--frames, or --moves made by the bot) and saves the game\n"
     "screen; --power-up B shows power-up B waiting for its target.",
     "marrowstone-tool shot game/data/levels/level-5.txt level-5.png --moves 4 --frames 30"},
    {"quest-report",
     "The bot plays quest levels A..B (all that are there by default) for seeds 1..N and prints one\n"
     "line per level: size, chip kinds, marks, chains and goals, the bot's moves (median/min/max), the\n"
     "median clock, the runs won, and the median cash of a player who buys nothing, counted from level\n"
     "A; --power-ups lets the bot buy and use power-ups from that cash. Exits 1 unless every run was won.",
     "marrowstone-tool quest-report build/bin/game --seeds 3 --from 11 --to 20"},
    {"play",
     "Opens a level in a window with a throw-away profile and the developer keys, for trying a level\n"
     "while designing it. Nothing of the player's is touched.",
     "marrowstone-tool play assets/data/levels/level-10.txt --cash 5000"},
    {"quest-report",
     "Lets the bot play every quest level for seeds 1..N and prints one line per level (size, kinds,\n"
     "marks, chains, goals, moves median/min/max, clock, runs won, cash of a player who buys nothing),\n"
     "then how many runs were won. Exits 0 only when every run was won.",
     "marrowstone-tool quest-report build/bin/game --seeds 3 --from 11 --to 20"},
    {"run",
     "Runs the whole program as the game does (splash, loading, menu, every screen) headless on the\n"
     "virtual clock, with input from a script, printing what the program prints. Script commands:\n"
     "frames N, until NAME [MAX], click ID, click-at X Y, move X Y, key NAME, type TEXT, screen,\n"
     "texts, profile, win, play-on, memory, shot FILE, quit; '#' starts a comment. play-on clicks\n"
     "through stories, tutorials, the summary and the map until a level is being played; memory\n"
     "prints the resident and peak memory in KB and starts the peak again. --data keeps the data folder.\n"
     "Without a mouse: key takes Tab, arrows, PageUp, PageDown and Shift+Tab too; pad BUTTON presses\n"
     "a controller's a, b, x, y, start, back, up, down, left, right, lb or rb; focus prints the focused\n"
     "button's id and rectangle, or the board's cursor cell; win-keys and win-pad win the level as win\n"
     "does, with the board's cursor driven by the arrow keys and Enter, or the d-pad and A.",
     "marrowstone-tool run --script journey.txt --data /tmp/marrowstone-data --seed 7"},
};

}  // namespace

// Looks up one command name with an exact strcmp, so the spelling and case must match the
// registered name; "gui" finds the gui entry and not the shot-gui one.
const ToolHelp* findToolHelp(const char* name) {
  // The table is scanned from the top and the first match is returned, so when two entries share a
  // name, as quest-report does, only the earlier one is printed.
  for (const ToolHelp& h : kHelp)
    if (std::strcmp(h.name, name) == 0) return &h;
  // With no entry, the caller prints the usage line alone, so a command needs no entry here to run
  // or to answer --help.
  return nullptr;
}
