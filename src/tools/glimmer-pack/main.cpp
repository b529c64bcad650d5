// glimmer-pack: builds, inspects and unpacks saver packages.
#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "core/package/damaged_package.h"
#include "core/package/package_reader.h"
#include "tools/glimmer-pack/lib/manifest.h"
#include "tools/glimmer-pack/lib/package_export.h"

namespace {

using namespace glimmer;

// A failure ends in one line that names the file at fault. Usage errors and damaged packages
// exit with 2, as the runtime does for a damaged package; every other failure with 1.
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;
constexpr int ExitDamaged = 2;

int reportFailure(std::string_view command, const std::string& detail) {
  std::cerr << "glimmer-pack " << command << ": " << detail << "\n";
  return ExitFailure;
}

int reportDamaged(std::string_view command, const std::string& file, const std::string& detail) {
  std::cerr << DamagedPackageMessage << "\r\n";
  std::cerr << "glimmer-pack " << command << ": " << file << ": " << detail << "\n";
  return ExitDamaged;
}

// Shows how far a long build is: a rewritten line on a terminal, a line per tenth otherwise.
WriteProgress progressPrinter() {
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
  return [terminal, lastTenth = std::size_t{0}](std::size_t done, std::size_t total) mutable {
    if (total < 20) return;
    if (terminal) {
      std::fprintf(stderr, "\rpacking files: %zu/%zu", done, total);
      if (done == total) std::fputc('\n', stderr);
    } else if (const std::size_t tenth = done * 10 / total; tenth != lastTenth) {
      lastTenth = tenth;
      std::fprintf(stderr, "packing files: %zu/%zu\n", done, total);
    }
  };
}

// A package appended to a program is a program again: it can be started like the runtime.
void makeRunnable(const std::string& output) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::perms current = fs::status(output, error).permissions();
  fs::perms added = fs::perms::owner_exec;
  if ((current & fs::perms::group_read) != fs::perms::none) added |= fs::perms::group_exec;
  if ((current & fs::perms::others_read) != fs::perms::none) added |= fs::perms::others_exec;
  if (!error) fs::permissions(output, added, fs::perm_options::add, error);
  if (error) throw std::system_error(error, "cannot make " + output + " runnable");
}

// Problems of the manifest or the files it names; the message names the field and the file.
PackageContents readContents(const std::string& manifest, const std::string& runtime) {
  PackageContents contents;
  try {
    contents = pack::loadManifestFile(manifest);
  } catch (const std::exception& error) {
    throw std::runtime_error(manifest + ": " + error.what());
  }
  if (!runtime.empty()) {
    contents.executable =
        pack::contentsFromManifest(nlohmann::json{{"Executable", runtime}}, ".").executable;
  }
  return contents;
}

int build(const std::string& manifest, const std::string& output, const std::string& runtime) {
  try {
    const PackageContents contents = readContents(manifest, runtime);
    try {
      writeSaverPackage(contents, output, progressPrinter());
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(manifest + ": " + error.what());
    }
    if (!contents.executable.empty()) makeRunnable(output);
    std::cout << "wrote " << output << "\n";
    return 0;
  } catch (const std::exception& error) {
    return reportFailure("build", error.what());
  }
}

template <class Action>
int withPackage(std::string_view command, const std::string& file, PackageReadForm form,
                Action action) {
  std::optional<SaverPackage> package;
  try {
    package = readSaverPackage(file, form);
  } catch (const DamagedPackage& damage) {
    return reportDamaged(command, file, damage.what());
  } catch (const std::exception& error) {
    return reportFailure(command, file + ": " + error.what());
  }
  try {
    return action(*package);
  } catch (const std::exception& error) {
    return reportFailure(command, error.what());
  }
}

std::string joined(const nlohmann::ordered_json& names) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) text += ", ";
    text += name.get<std::string>();
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Listings, manifests and messages are the same bytes on every system: no CR added before each
  // LF (the damaged-package message has its own CR LF line ends, which text mode would double).
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
#endif
  CLI::App app{"Builds, inspects and unpacks Glimmer saver packages"};
  app.require_subcommand(1);

  std::string manifest, output, runtime;
  auto* buildCommand = app.add_subcommand("build", "Write a saver from a JSON manifest");
  buildCommand->add_option("manifest", manifest, "Manifest file (JSON)")->required();
  buildCommand->add_option("-o,--output", output, "Saver file to write")->required();
  buildCommand->add_option(
      "--runtime", runtime,
      "Program to append the package to (overrides the manifest's Executable)");

  std::string file;
  bool json = false;
  auto* inspectCommand = app.add_subcommand("inspect", "Print trailer, strings and records");
  inspectCommand->add_option("file", file, "Saver file")->required();
  inspectCommand->add_flag("--json", json, "Print a manifest (JSON) instead of a listing");

  std::string folder;
  auto* extractCommand = app.add_subcommand("extract", "Write the embedded files and a manifest");
  extractCommand->add_option("file", file, "Saver file")->required();
  extractCommand->add_option("folder", folder, "Folder to write into")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);  // --help
    std::cerr << "glimmer-pack: " << error.what() << " (see glimmer-pack --help)\n";
    return ExitUsage;
  }

  if (*buildCommand) return build(manifest, output, runtime);
  if (*inspectCommand) {
    return withPackage("inspect", file, PackageReadForm::Slideshow,
                       [&](const SaverPackage& package) {
                         if (json) {
                           std::cout << pack::describePackage(package).dump(2) << "\n";
                         } else {
                           std::cout << pack::describePackageText(package);
                         }
                         return 0;
                       });
  }
  return withPackage("extract", file, PackageReadForm::Slideshow, [&](const SaverPackage& package) {
    const auto result = pack::exportPackage(package, folder);
    std::cout << "extracted into " << folder << " (manifest.json)\n";
    if (result["Failed"].empty()) return 0;
    return reportDamaged("extract", file, "could not extract " + joined(result["Failed"]));
  });
}
