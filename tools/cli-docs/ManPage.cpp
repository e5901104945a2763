/*
 * Writes the manual page of zvhost as roff source, from the command table, the site file's field
 * list and some text of its own. Small helpers turn plain text into roff, larger ones build an
 * entry, a command's section or the site file's section from them, and ManPage joins the sections
 * in page order. Plain text has to pass through Roff exactly once: unescaped it could be read as
 * requests, and escaped twice it would show its backslashes.
 */
#include "ManPage.h"

#include <string_view>

#include "host/cli/CommandTable.h"
#include "host/cli/HelpPages.h"
#include "host/cli/SiteFileHelp.h"

namespace {

// Text as roff prints it: backslashes and hyphens escaped, the line breaks of one paragraph
// as spaces, and a line never starting with roff's control characters.
std::string Roff(std::string_view text) {
  std::string roff;
  for (const char ch : text) {
    if (ch == '\\') {
      roff += "\\e";
    } else if (ch == '-') {
      // A bare hyphen may be set as a typographic one; the escaped form stays a minus that can be
      // copied into a shell.
      roff += "\\-";
    } else {
      roff += ch == '\n' ? ' ' : ch;
    }
  }
  // The line breaks are already spaces, so only the first character can stand at the start of a
  // line. The added \& prints nothing but keeps a leading dot or apostrophe from being read as a
  // request.
  if (roff.starts_with('.') || roff.starts_with('\'')) roff.insert(0, "\\&");
  return roff;
}

// Blank lines divide the paragraphs: "a\n\nb" gives two, each under its own .PP. Empty text gives
// nothing, and a blank line at the very end adds no empty paragraph.
std::string Paragraphs(std::string_view text) {
  std::string roff;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\n\n", start);
    // Without this the last step would overflow, as npos + 2 wraps round to 1, and the loop would
    // go back to the start of the text.
    if (end == std::string_view::npos) end = text.size();
    roff += ".PP\n" + Roff(text.substr(start, end - start)) + "\n";
    start = end + 2;
  }
  return roff;
}

// The text is escaped here and the font codes are added after, so the result is finished roff; \fR
// returns to the roman font.
std::string Bold(std::string_view text) { return "\\fB" + Roff(text) + "\\fR"; }
std::string Italic(std::string_view text) { return "\\fI" + Roff(text) + "\\fR"; }

// The term must already be roff, from Bold or Italic, while the description is plain text that is
// escaped here. Both have to stay on one line each, since .TP takes the next line as the term and
// what follows as its body.
std::string Entry(const std::string& term, const std::string& description) {
  return ".TP\n" + term + "\n" + Roff(description) + "\n";
}

std::string OptionEntry(const OptionDefinition& option) {
  // An option -o, --out with the value DIR gives both names in bold, parted by a comma, then DIR
  // in italics.
  std::string term = option.shortName.empty() ? Bold(option.name) : Bold(option.shortName) + ", " + Bold(option.name);
  if (!option.valueName.empty()) term += " " + Italic(option.valueName);
  return Entry(term, option.description);
}

std::string CommandSection(const HostCommand& command) {
  // The quotes make the whole heading one argument of .SS, spaces included.
  std::string roff = ".SS \"" + Roff("zvhost " + command.name + " " + command.synopsis) + "\"\n";
  roff += Roff(Sentence(command.summary)) + "\n";
  roff += Paragraphs(command.details);
  for (const HelpList& list : command.lists) {
    // .RS indents the list under its heading, and the matching .RE has to follow, or the rest of
    // the page would stay indented.
    roff += ".PP\n" + Roff(list.heading) + "\n.RS\n";
    for (const HelpTerm& term : list.terms) roff += Entry(Bold(term.term), term.description);
    roff += ".RE\n";
  }
  // A command without options of its own gets no empty heading; the global options are described
  // once, by ManPage.
  if (!command.options.empty()) {
    roff += ".PP\nOptions:\n.RS\n";
    for (const OptionDefinition& option : command.options) roff += OptionEntry(option);
    roff += ".RE\n";
  }
  return roff;
}

// The fields of a site file, as `zvhost help site` lists them.
std::string SiteFileManSection() {
  std::string roff = ".SH \"SITE FILE\"\n" + Paragraphs(SiteFileIntroduction());
  for (const SiteFileSection& section : SiteFileSections()) {
    roff += ".SS \"" + Roff("In " + std::string(section.place)) + "\"\n";
    for (const SiteFileField& field : section.fields) roff += Entry(Bold(field.name), SiteFileFieldHelp(field));
  }
  return roff;
}

}  // namespace

std::string ManPage() {
  // The date argument is left empty, so the page does not change with the day it is built.
  // ZV_VERSION has to be a string literal, as it is joined to its neighbours at compile time; .nh
  // turns hyphenation off.
  std::string roff = ".TH ZVHOST 1 \"\" \"zvhost " ZV_VERSION "\" \"User Commands\"\n.nh\n";
  // The form "name \- description" on one line is what whatis and apropos read.
  roff += ".SH NAME\nzvhost \\- load, drive and publish the Zelvora menu plug-ins\n";
  roff += ".SH SYNOPSIS\n";
  // These lines are roff written by hand, with their own escapes, and must not go through Roff.
  roff += ".B zvhost\n[\\fB\\-\\-plugins\\fR \\fIDIR\\fR] \\fICOMMAND\\fR [\\fIOPTIONS\\fR] [\\fIOPERANDS\\fR]\n.br\n";
  roff += ".B zvhost help\n[\\fICOMMAND\\fR | \\fBsite\\fR]\n.br\n.B zvhost \\-\\-version\n";
  roff += ".SH DESCRIPTION\n" + Paragraphs(ZvhostDescription()) + Paragraphs(PluginOperandText());
  roff += ".SH COMMANDS\n";
  for (const HostCommand& command : CommandTable()) roff += CommandSection(command);
  roff += ".SH OPTIONS\nEvery command takes these options besides its own:\n";
  for (const OptionDefinition& option : GlobalOptions()) roff += OptionEntry(option);
  roff += ".PP\nWithout a command:\n" + OptionEntry(VersionOption());
  roff += SiteFileManSection();
  roff += ".SH EXIT STATUS\n";
  roff += Entry("0", "done") + Entry("1", "failure: a missing plug-in or file, for instance") +
          Entry("2", "usage error: one line, and where to read the help") +
          Entry("3", "malformed record: one line on standard error");
  roff += ".SH FILES\n";
  roff +=
      "PREFIX is the folder whose bin/ holds zvhost (/usr for the Debian package): zvhost finds its files "
      "from its own place, so an installation may be moved.\n";
  // The description is plain text, so --plugins is written normally here and Entry escapes it.
  roff += Entry(Italic("PREFIX/" ZV_INSTALL_PLUGIN_DIR),
                "The plug-in files and their manuals, unless --plugins names another folder or a folder plugins "
                "stands beside zvhost.");
  roff += Entry(Italic("PREFIX/" ZV_INSTALL_SHARED_DIR), "The jQuery builds that published pages carry.");
  roff += Entry(Italic("PREFIX/" ZV_INSTALL_DOC_DIR),
                "The plug-ins' manuals, and in docs/ the guide to zvhost (user-guide.md), the site file's fields "
                "(site-file.md) and the live preview (live-preview.md) at length.");
  roff += Entry(Italic("$XDG_CACHE_HOME/zvhost/web-fonts"),
                "The caption fonts that publish made, kept for the next publish of the same font and characters "
                "(~/.cache/zvhost/web-fonts unless XDG_CACHE_HOME is set).");
  roff += Entry(Italic("$XDG_CONFIG_HOME/Zelvora/zvhost.conf"),
                "What the property sheets' dialogs remember: recent addresses, and the folders Select Page "
                "showed open (~/.config/Zelvora/zvhost.conf unless XDG_CONFIG_HOME is set).");
  roff += ".SH ENVIRONMENT\n";
  // Each name is made bold by itself, which leaves the comma between them in the roman font.
  roff += Entry(Bold("DISPLAY") + ", " + Bold("WAYLAND_DISPLAY"), "The display that edit and gui open.");
  roff += Entry(Bold("QT_QPA_PLATFORM"), "Another Qt platform for edit and gui, such as offscreen.");
  roff += Entry(Bold("XDG_CACHE_HOME"), "The folder of the caption fonts' cache (above).");
  roff += Entry(Bold("XDG_CONFIG_HOME"), "The folder of the dialogs' settings (above).");
  roff += Entry(Bold("TMPDIR"), "Where serve and the editor's Preview make their private folder (else /tmp).");
  return roff;
}
