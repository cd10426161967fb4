// quillmark-cli: the command-line companion of Quillmark Setup.

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <optional>
#include <iostream>
#include <sstream>

#include <toml++/toml.h>

#include <ctime>

#include "cli/Inspect.h"
#include "settings/PageDriver.h"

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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return readError(errno);
    std::string text(kMaxSettingsBytes + 1, '\0');  // one byte more tells a file over the limit
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return readError(error);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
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
    toml::table table;
    try {
        table = toml::parse(*text, path);
    } catch (const toml::parse_error& e) {
        std::ostringstream where;
        where << e.source().begin;
        std::fprintf(stderr, "quillmark-cli: %s: %s (%s)\n", qm::cli::forTerminal(path).c_str(),
                     std::string(e.description()).c_str(), where.str().c_str());
        return std::nullopt;
    }
    qm::settings::Settings settings;
    for (const auto& [key, node] : table) {
        if (const auto n = node.value_exact<int64_t>()) {
            settings.push_back({std::string(key.str()), std::to_string(*n), true});
        } else if (const auto t = node.value_exact<std::string>()) {
            settings.push_back({std::string(key.str()), *t, false});
        } else {
            std::fprintf(stderr, "quillmark-cli: %s: %s: must be a number or a text in quotes\n",
                         qm::cli::forTerminal(path).c_str(),
                         qm::cli::forTerminal(key.str()).c_str());
            return std::nullopt;
        }
    }
    return settings;
}

qm::ui::LocalTime localNow() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int runGenerate(const std::string& settingsPath, const std::string& folder, std::ostream& out) {
    const auto settings = readSettings(settingsPath);
    if (!settings) return kExitInvalid;
    const auto result = qm::settings::generate(*settings, folder, localNow());
    for (const auto& m : result.messages) (result.written ? out : std::cerr) << m << '\n';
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
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return outputError(n < 0 ? std::strerror(errno) : "nothing was written");
        done += static_cast<std::size_t>(n);
    }
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    // With standard output closed, the first file opened would take its place.
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1) return outputError("standard output is closed");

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
                    "status 0 when the file was written, 1 otherwise (nothing is written).");
    generate->add_option("SETTINGS", settingsPath, "Settings file (TOML)")->required();
    generate->add_option("--out", outFolder, "Folder to write the file into")->required();
    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return std::string(a) == "generate"; }))
        generate->footer(qm::settings::keyHelp());

    std::ostringstream out;
    try {
        app.parse(argc, argv);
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
