// quillmark-cli: the command-line companion of Quillmark Setup.

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <optional>
#include <iostream>
#include <sstream>

#include "cli/Inspect.h"
#include "cli/System.h"
#include "core/FileOps.h"
#include "settings/PageDriver.h"
#include "settings/SettingsText.h"

namespace {
constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutput = 3;

// Settings files are a few kilobytes; a larger one is refused before it is parsed, so that
// a wrong file cannot fill memory.
constexpr std::size_t kMaxSettingsBytes = 1024 * 1024;

// The settings file's text, read with a bound; nullopt after a message.
std::optional<std::string> readSettingsText(const std::string& path) {
    const std::string shown = qm::cli::forTerminal(path);
    const auto readError = [&shown](int error) {
        std::fprintf(stderr, "quillmark-cli: %s: read error: %s\n", shown.c_str(),
                     std::strerror(error));
        return std::nullopt;
    };
    qm::core::FileOps& files = qm::core::systemFileOps();
    int fd = -1;
    if (const int error = files.openForReading(path, fd)) return readError(error);
    std::string text(kMaxSettingsBytes + 1, '\0');  // one byte more tells a file over the limit
    std::size_t got = 0;
    const int error = qm::core::readFully(files, fd, reinterpret_cast<uint8_t*>(text.data()),
                                          text.size(), got);
    files.close(fd);
    if (error != 0) return readError(error);
    if (got > kMaxSettingsBytes) {
        std::fprintf(stderr,
                     "quillmark-cli: %s: too large for a settings file: the limit is %zu bytes "
                     "(1 MiB)\n",
                     shown.c_str(), kMaxSettingsBytes);
        return std::nullopt;
    }
    text.resize(got);
    return text;
}

// The settings file as keys and values: integers and texts only.
std::optional<qm::settings::Settings> readSettings(const std::string& path) {
    const auto text = readSettingsText(path);
    if (!text) return std::nullopt;
    std::string error;
    auto settings = qm::settings::parseSettings(*text, error);
    if (!settings)
        std::fprintf(stderr, "quillmark-cli: %s: %s\n", qm::cli::forTerminal(path).c_str(),
                     qm::cli::forTerminal(error).c_str());
    return settings;
}

int runGenerate(const std::string& settingsPath, const std::string& folder, std::ostream& out) {
    const auto settings = readSettings(settingsPath);
    if (!settings) return kExitInvalid;
    const auto result = qm::settings::generate(*settings, folder, qm::cli::localNow());
    // A written file's report goes to standard output; a refusal, a failure and a warning
    // that goes with a success (the card did not confirm the file) go to standard error.
    for (const auto& m : result.messages) {
        const bool warning = std::find(result.warnings.begin(), result.warnings.end(), m) !=
                             result.warnings.end();
        (result.written && !warning ? out : std::cerr) << m << '\n';
    }
    if (!result.error.empty()) std::cerr << "quillmark-cli: " << result.error << '\n';
    return result.written ? 0 : kExitInvalid;
}

int outputError(const char* reason) {
    std::fprintf(stderr, "quillmark-cli: cannot write the output: %s\n", reason);
    return kExitOutput;
}

// Writes what was printed to standard output. Everything must arrive: a full disk or a
// closed pipe is an error, not a report.
int finish(const std::ostringstream& printed, int code) {
    const std::string text = printed.str();
    std::size_t done = 0;
    while (done < text.size()) {
        std::size_t n = 0;
        if (const int error = qm::cli::writeStandardOutput(text.data() + done, text.size() - done, n))
            return outputError(std::strerror(error));
        if (n == 0) return outputError("nothing was written");
        done += n;
    }
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    // With standard output closed, the first file opened would take its place.
    if (!qm::cli::standardOutputOpen()) return outputError("standard output is closed");
    const std::vector<std::string> args = qm::cli::utf8Arguments(argc, argv);

    CLI::App app{"Checks and shows the settings files Quillmark Setup writes to a memory card "
                 "(menu.dat, setup.dat, smtp.dat).",
                 "quillmark-cli"};
    app.set_version_flag("--version", "1.3.041");
    app.footer("Exit status 2 on a usage error, 3 when the output cannot be written.");
    app.require_subcommand(1);

    qm::cli::InspectOptions options;
    std::vector<std::string> files;
    auto* inspect = app.add_subcommand(
        "inspect", "Say which card file each FILE is, whether its frame and CRC are good, and "
                   "show its content. Exit status 0 when every file is valid, 1 otherwise.");
    inspect->add_flag("--json", options.json, "Print the report as JSON");
    inspect->add_flag("--show-passwords", options.showPasswords,
                      "Show the passwords of setup.dat and smtp.dat: in the report (masked "
                      "otherwise) and with --settings (left out otherwise, named in a comment)");
    inspect->add_option("--model", options.model,
                        "With --json: add the settings keys of each file for this model")
        ->check(CLI::Range(1, 17));
    bool settingsFile = false;
    auto* settingsFlag = inspect->add_flag(
        "--settings", settingsFile,
        "Print a settings file for generate instead of the report (needs --model, one FILE; "
        "passwords only with --show-passwords)");
    inspect->add_option("FILE", files, "Files to inspect")->required();

    std::string settingsPath, outFolder;
    auto* generate = app.add_subcommand(
        "generate", "Write menu.dat, setup.dat or smtp.dat from a settings file, through the "
                    "very page the window shows: its checks, its messages, its bytes. Exit "
                    "status 0 when the file was written (when the card did not confirm it, "
                    "with a warning on standard error), 1 otherwise (nothing is written).");
    generate->add_option("SETTINGS", settingsPath, "Settings file (TOML)")->required();
    generate->add_option("--out", outFolder, "Folder to write the file into")->required();
    if (std::find(args.begin() + (args.empty() ? 0 : 1), args.end(), "generate") != args.end())
        generate->footer(qm::settings::keyHelp());

    std::ostringstream out;
    try {
        std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them so
        if (!reversed.empty()) reversed.pop_back();  // the program's name
        app.parse(reversed);
    } catch (const CLI::CallForHelp& e) {
        return finish(out, app.exit(e, out));
    } catch (const CLI::CallForAllHelp& e) {
        return finish(out, app.exit(e, out));
    } catch (const CLI::CallForVersion& e) {
        return finish(out, app.exit(e, out));
    } catch (const CLI::ParseError& e) {
        app.exit(e, out);
        return finish(out, kExitUsage);
    }

    if (inspect->parsed() && settingsFile) {
        if (options.model == 0 || files.size() != 1 || options.json) {
            out << "inspect " << settingsFlag->get_name()
                << " needs --model N and one FILE, without --json\n";
            std::cerr << out.str();
            return kExitUsage;
        }
        return finish(out, qm::cli::printSettingsFile(files[0], options, out, std::cerr)
                               ? 0
                               : kExitInvalid);
    }
    if (inspect->parsed())
        return finish(out, qm::cli::inspectFiles(files, options, out) ? 0 : kExitInvalid);
    if (generate->parsed()) {
        // An empty name is no folder; it must not reach the page, which would resolve it somewhere.
        if (outFolder.empty()) {
            std::cerr << "quillmark-cli: generate --out: the folder name is empty; name the folder "
                         "to write into (\".\" for the current one)\n";
            return kExitUsage;
        }
        return finish(out, runGenerate(settingsPath, outFolder, out));
    }
    return kExitUsage;
}
