/*
 * Builds the bash script that completes zvhost's command line, as one string with the command
 * table's words written into it. The helpers turn the table into the parts the script needs: word
 * lists for compgen and branches for its case statements. BashCompletion sets these into the fixed
 * text of the shell function _zvhost, so a change to the table reaches the shell only when the
 * script is made again. Names are inserted without shell escaping, so they have to suit the quotes
 * or patterns around them.
 */
#include "BashCompletion.h"

#include <algorithm>

#include "OperandNames.h"
#include "host/cli/CommandTable.h"
#include "host/cli/SiteFileHelp.h"
#include "host/plugins/PluginFolder.h"

namespace {

std::string Joined(const std::vector<std::string>& words, const char* separator) {
  std::string joined;
  // The separator goes in only once joined holds text, so none leads or trails: "a" and "b" with
  // "|" give "a|b".
  for (const std::string& word : words) joined += (joined.empty() ? "" : separator) + word;
  return joined;
}

std::string Words(const std::vector<std::string>& words) { return Joined(words, " "); }

std::vector<std::string> OptionWords(const std::vector<OptionDefinition>& options) {
  std::vector<std::string> words;
  for (const OptionDefinition& option : options) {
    if (!option.shortName.empty()) words.push_back(option.shortName);
    words.push_back(option.name);
  }
  return words;
}

// An option that several commands share appears here once for each of them; ValueOptions drops the
// repeats.
std::vector<OptionDefinition> EveryOption() {
  std::vector<OptionDefinition> options = GlobalOptions();
  options.push_back(VersionOption());
  for (const HostCommand& command : CommandTable())
    options.insert(options.end(), command.options.begin(), command.options.end());
  return options;
}

// The options whose values are folders, files or anything else, as "a|b|c" for a case.
std::string ValueOptions(bool (*kind)(const std::string& valueName)) {
  std::vector<std::string> names;
  for (const OptionDefinition& option : EveryOption()) {
    // An option without a value name is a plain switch: the word after it is not its value, so it
    // must stay out of these patterns.
    if (option.valueName.empty() || !kind(option.valueName)) continue;
    for (const std::string& name : {option.shortName, option.name}) {
      if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  // A case branch needs a pattern, and an empty one would be a syntax error that breaks the whole
  // script; "--" fills the place.
  return names.empty() ? "--" : Joined(names, "|");
}

// These three tests put a value name in exactly one kind. DIR is looked for first, so "DIR|FILE"
// counts as a folder, while "N" is neither and gets no suggestions.
bool NamesFolder(const std::string& name) { return name.find("DIR") != std::string::npos; }
bool NamesFile(const std::string& name) { return !NamesFolder(name) && name.find("FILE") != std::string::npos; }
bool NamesOther(const std::string& name) { return !NamesFolder(name) && !NamesFile(name); }

// What each command takes: its options, and its operands by name.
std::string CommandCases() {
  std::string cases;
  for (const HostCommand& command : CommandTable()) {
    std::vector<OptionDefinition> options = command.options;
    options.insert(options.end(), GlobalOptions().begin(), GlobalOptions().end());
    std::string operands;
    // The quotes keep a name such as N|DIR one array element; bare, its bar would be shell syntax.
    for (const std::string& name : OperandNames(command)) operands += (operands.empty() ? "'" : " '") + name + "'";
    cases +=
        "    " + command.name + ") options=\"" + Words(OptionWords(options)) + "\"; operands=(" + operands + ") ;;\n";
  }
  return cases;
}

// The words an operand of a listed kind may be: the terms of the list headed "WHAT is one of:".
std::string ListedOperandCases() {
  std::string cases;
  for (const HostCommand& command : CommandTable()) {
    for (const HelpList& list : command.lists) {
      const std::size_t space = list.heading.find(' ');
      // Other lists only explain something and give no words to complete. A heading that passes
      // holds a space, so the position found above is valid: 4 for "WHAT is one of:", which yields
      // WHAT.
      if (list.heading.find(" is one of") == std::string::npos) continue;
      std::vector<std::string> words;
      // Only the first word of a term is offered, as the rest is not part of what is typed; a term
      // without a space is taken whole.
      for (const HelpTerm& term : list.terms) words.push_back(term.term.substr(0, term.term.find(' ')));
      cases += "    " + list.heading.substr(0, space) + ") COMPREPLY=($(compgen -W \"" + Words(words) +
               "\" -- \"$cur\")) ;;\n";
    }
  }
  return cases;
}

std::vector<std::string> CommandNames() {
  std::vector<std::string> names;
  for (const HostCommand& command : CommandTable()) names.push_back(command.name);
  return names;
}

}  // namespace

// The script's loop skips a value-taking option together with its value, so neither counts as an
// operand. For "zvhost -o x cmd a" and a new word, where -o takes a value, cmd becomes the command
// and operand ends at 1, which picks the second of operands.
std::string BashCompletion() {
  // The order of the script's cases matters. The previous word is tested first, because an
  // option's value is completed the same way under any command. PLUGIN, COMMAND and the listed
  // operands come before *DIR* and the catch-all for files, which would otherwise take them. An
  // index past the last operand gives an empty word, and so no suggestions.
  return "# bash completion for zvhost, made from its command table when zvhost was built.\n"
         "_zvhost() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
         "  local commands=\"" +
         Words(CommandNames()) +
         "\"\n"
         "  case $prev in\n"
         "    " +
         ValueOptions(NamesFolder) +
         ") COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n"
         "    " +
         ValueOptions(NamesFile) +
         ") COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n"
         "    " +
         ValueOptions(NamesOther) +
         ") return ;;\n"
         "  esac\n"
         "  # The command, and how many of its operands stand before the word completed.\n"
         "  local command= operand=0 i\n"
         "  for ((i = 1; i < COMP_CWORD; i++)); do\n"
         "    case ${COMP_WORDS[i]} in\n"
         "      " +
         ValueOptions([](const std::string&) { return true; }) +
         ") ((i++)) ;;\n"
         "      -*) ;;\n"
         "      *) if [[ -z $command ]]; then command=${COMP_WORDS[i]}; else ((operand++)); fi ;;\n"
         "    esac\n"
         "  done\n"
         "  local options=\"" +
         Words(OptionWords(GlobalOptions())) + " " + Words(OptionWords({VersionOption()})) +
         "\" operands=()\n"
         "  case $command in\n" +
         CommandCases() +
         "    '') [[ $cur == -* ]] || { COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\")); return; } ;;\n"
         "    *) return ;;\n"
         "  esac\n"
         "  if [[ $cur == -* ]]; then\n"
         "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  case ${operands[operand]} in\n"
         "    PLUGIN) COMPREPLY=($(compgen -W \"" +
         Words(NamedPlugins()) +
         "\" -- \"$cur\") $(compgen -f -- \"$cur\")) ;;\n"
         "    COMMAND) COMPREPLY=($(compgen -W \"$commands " +
         kSiteFileHelpTopic + "\" -- \"$cur\")) ;;\n" + ListedOperandCases() +
         "    *DIR*) COMPREPLY=($(compgen -d -- \"$cur\")) ;;\n"
         "    '') ;;\n"
         "    *) COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n"
         "  esac\n"
         "}\n"
         "complete -o filenames -F _zvhost zvhost\n";
}
