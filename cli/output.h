#pragma once

// What kubato-cli prints and writes: the core's Windows-1252 texts as UTF-8 lines on the
// terminal, the messages of a file that cannot be opened, and lists and texts written to files.

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "common/textlist.h"
#include "job/outcomes.h"

namespace kubato {

class Workbench;

// A line of the core (Windows-1252) in UTF-8.
void printLine(std::ostream &out, std::string_view cp1252);
// "key=value" with the value in UTF-8.
void printValue(std::ostream &out, std::string_view key, std::string_view cp1252);
// The Workbench's message list, line by line.
void printMessages(std::ostream &out, const Workbench &bench);

// The message of a file that cannot be opened; returns the exit code 2.
int openFailed(std::ostream &err, const OpenOutcome &opened);
// A file converted from another character set is told, since the columns a check names are
// those of the converted text.
void printNotice(std::ostream &err, const OpenOutcome &opened);

// The text of a list as a file holds it: UTF-8 with LF after every line, or Windows-1252 with
// the lines joined by CR LF exactly as the clipboard copy of a list window.
std::string listFileText(const TextList &list, bool cp1252);
// Writes the file; false after the message when it cannot be written.
bool writeTextFile(const std::string &path, const std::string &text, std::ostream &err);
bool writeListFile(const std::string &path, const TextList &list, bool cp1252, std::ostream &err);
// The message of a file such as the prism file that could not be written; returns the exit
// code 2.
int writeFailed(std::ostream &err, const std::string &path);

// True, after the message, when output names one of the inputs (under any path): an output
// written over an input file would destroy the user's data.
bool isInputFile(const std::string &output, std::initializer_list<const std::string *> inputs,
                 std::ostream &err);

} // namespace kubato
