// quillmark-cli: the command-line companion of Quillmark Setup.

#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/Inspect.h"

namespace {
constexpr int kExitInvalid = 1;
constexpr int kExitUsage = 2;
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Checks and shows the settings files Quillmark Setup writes to a memory card "
                 "(menu.dat, setup.dat, smtp.dat).",
                 "quillmark-cli"};
    app.set_version_flag("--version", "1.3.041");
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

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }

    if (inspect->parsed()) return qm::cli::inspectFiles(files, options, std::cout) ? 0 : kExitInvalid;
    return kExitUsage;
}
