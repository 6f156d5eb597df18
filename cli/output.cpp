/*
 * Turns the core's Windows-1252 texts into UTF-8 for the terminal and writes list and text files.
 * Every write failure is reported on stderr with exit code 2. isInputFile guards the outputs
 * before anything is written, and it compares the files themselves rather than the path strings.
 */
#include "output.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "common/cp1252.h"
#include "job/workbench.h"

namespace kubato {

void printLine(std::ostream &out, std::string_view cp1252)
{
    out << cp1252ToUtf8(cp1252) << '\n';
}

void printValue(std::ostream &out, std::string_view key, std::string_view cp1252)
{
    out << key << '=' << cp1252ToUtf8(cp1252) << '\n';
}

void printMessages(std::ostream &out, const Workbench &bench)
{
    for (std::size_t i = 0; i < bench.messages().count(); ++i) {
        printLine(out, bench.messages().line(i));
    }
}

int openFailed(std::ostream &err, const OpenOutcome &opened)
{
    err << "kubato-cli: " << cp1252ToUtf8(opened.error) << '\n';
    return 2;
}

void printNotice(std::ostream &err, const OpenOutcome &opened)
{
    if (!opened.notice.empty()) {
        err << "kubato-cli: Hinweis: " << cp1252ToUtf8(opened.notice) << '\n';
    }
}

std::string listFileText(const TextList &list, bool cp1252)
{
    if (cp1252) {
        return list.text();
    }
    std::string text;
    // Each line gets its own LF, the last one included.
    for (std::size_t i = 0; i < list.count(); ++i) {
        text += cp1252ToUtf8(list.line(i));
        text += '\n';
    }
    return text;
}

int writeFailed(std::ostream &err, const std::string &path)
{
    err << "kubato-cli: Die Datei \"" << path << "\" kann nicht geschrieben werden.\n";
    return 2;
}

bool writeTextFile(const std::string &path, const std::string &text, std::ostream &err)
{
    // Binary mode keeps a Windows-1252 text's CR LF as given, and trunc drops any older, longer
    // content.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    // Tested after close, so a failed open, write or final flush all end in the same message.
    if (!file) {
        writeFailed(err, path);
        return false;
    }
    return true;
}

bool writeListFile(const std::string &path, const TextList &list, bool cp1252, std::ostream &err)
{
    return writeTextFile(path, listFileText(list, cp1252), err);
}

bool isInputFile(const std::string &output, std::initializer_list<const std::string *> inputs,
                 std::ostream &err)
{
    if (output.empty()) {
        return false;
    }
    for (const std::string *input : inputs) {
        std::error_code ignored;
        // With the error_code overload, a file that does not exist makes equivalent give false
        // instead of throwing. An output not yet created is therefore never taken for an input.
        if (!input->empty() && std::filesystem::equivalent(output, *input, ignored)) {
            err << "kubato-cli: Die Datei \"" << output
                << "\" ist eine Eingabedatei und wird nicht überschrieben.\n";
            return true;
        }
    }
    return false;
}

} // namespace kubato
