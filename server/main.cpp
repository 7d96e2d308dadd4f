/*
 * Reads the options, starts the server and prints its address before it blocks in run. Failures
 * that arrive as exceptions become one line on the error stream and a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/services/build_folder.h"
#include "server/local_server.h"

// NOLINTNEXTLINE(bugprone-exception-escape): CLI11 throws when an option is declared wrongly.
int main(int argc, char** argv) {
    using namespace lumora;
    CLI::App command(
        "Serves Lumora's levels and the time to this machine, and prints its address.");
    try {
        std::string root = buildFolder() / "www";
        std::string certificates = buildFolder() / "certificate";
        int port = 8443;
        // Options copy these defaults when they are added, so this must come before the first
        // add_option for the help to show the default values.
        command.option_defaults()->always_capture_default();
        command.add_option("--root", root, "The tree to serve")->check(CLI::ExistingDirectory);
        command.add_option("--port", port, "0 takes any free one")->check(CLI::Range(0, 65535));
        command.add_option("--certificates", certificates,
                           "The folder of certificate.pem and key.pem, made on the first run");
        command.set_version_flag("--version", "lumora-server " LUMORA_VERSION);
        command.parse(argc, argv);

        LocalServer server(root, Certificate(certificates), port);
        // The flush matters: run does not return while the server works, and a program reading
        // this through a pipe would otherwise wait for the address.
        std::cout << server.url() << std::endl;
        server.run();
    } catch (const CLI::Success& answered) {
        return command.exit(answered);
    } catch (const std::exception& error) {
        std::cerr << "lumora-server: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
