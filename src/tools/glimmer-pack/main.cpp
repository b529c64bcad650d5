// glimmer-pack: builds, inspects and unpacks saver packages.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "core/package/damaged_package.h"
#include "core/package/package_reader.h"
#include "tools/glimmer-pack/lib/manifest.h"
#include "tools/glimmer-pack/lib/package_export.h"

namespace {

using namespace glimmer;

constexpr int ExitDamaged = 2;
constexpr int ExitUsage = 1;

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
  const fs::perms current = fs::status(output).permissions();
  fs::perms added = fs::perms::owner_exec;
  if ((current & fs::perms::group_read) != fs::perms::none) added |= fs::perms::group_exec;
  if ((current & fs::perms::others_read) != fs::perms::none) added |= fs::perms::others_exec;
  fs::permissions(output, added, fs::perm_options::add);
}

int build(const std::string& manifest, const std::string& output, const std::string& runtime) {
  try {
    PackageContents contents = pack::loadManifestFile(manifest);
    if (!runtime.empty()) {
      contents.executable =
          pack::contentsFromManifest(nlohmann::json{{"Executable", runtime}}, ".").executable;
    }
    writeSaverPackage(contents, output, progressPrinter());
    if (!contents.executable.empty()) makeRunnable(output);
    std::cout << "wrote " << output << "\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "glimmer-pack build: " << error.what() << "\n";
    return ExitUsage;
  }
}

template <class Action>
int withPackage(const std::string& file, PackageReadForm form, Action action) {
  try {
    return action(readSaverPackage(file, form));
  } catch (const DamagedPackage& damage) {
    std::cerr << DamagedPackageMessage << "\r\n(" << damage.what() << ")\n";
    return ExitDamaged;
  }
}

}  // namespace

int main(int argc, char** argv) {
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

  CLI11_PARSE(app, argc, argv);

  if (*buildCommand) return build(manifest, output, runtime);
  if (*inspectCommand) {
    return withPackage(file, PackageReadForm::Slideshow, [&](const SaverPackage& package) {
      if (json) {
        std::cout << pack::describePackage(package).dump(2) << "\n";
      } else {
        std::cout << pack::describePackageText(package);
      }
      return 0;
    });
  }
  return withPackage(file, PackageReadForm::Slideshow, [&](const SaverPackage& package) {
    const auto result = pack::exportPackage(package, folder);
    std::cout << "extracted into " << folder << " (manifest.json)\n";
    for (const auto& failed : result["Failed"]) {
      std::cerr << "could not extract " << failed.get<std::string>() << "\n";
    }
    return result["Failed"].empty() ? 0 : ExitDamaged;
  });
}
