// quillmark-cli: the command-line companion of Quillmark Setup.

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>

#include "cli/Inspect.h"

namespace {
constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;
constexpr int kExitOutput = 3;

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
                      "Show the passwords of setup.dat and smtp.dat (masked otherwise)");
    inspect->add_option("FILE", files, "Files to inspect")->required();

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

    if (inspect->parsed())
        return finish(out, qm::cli::inspectFiles(files, options, out) ? 0 : kExitInvalid);
    return kExitUsage;
}
