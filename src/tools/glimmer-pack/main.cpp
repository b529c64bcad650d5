// glimmer-pack: builds, checks, inspects and unpacks saver packages.
#include <unistd.h>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "core/package/damaged_package.h"
#include "core/package/package_reader.h"
#include "core/system/atomic_file_write.h"
#include "tools/glimmer-pack/lib/build_progress.h"
#include "tools/glimmer-pack/lib/checked_package.h"
#include "tools/glimmer-pack/lib/folder_manifest.h"
#include "tools/glimmer-pack/lib/manifest.h"
#include "tools/glimmer-pack/lib/package_export.h"
#include "tools/glimmer-pack/lib/saver_name_slot.h"

namespace {

using namespace glimmer;

// A failure ends in one line that names the file at fault. Usage errors and damaged packages
// exit with 2, as the runtime does for a damaged package; every other failure with 1, findings
// of the checks included.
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

// Shows how far a long build is: a bar in bytes rewritten on a terminal, a line per tenth of the
// files otherwise.
WriteProgress progressPrinter(const PackageContents& contents) {
  const bool terminal = ::isatty(STDERR_FILENO) != 0;
  return [terminal, bytes = pack::bytesBeforeEachFile(contents), lastTenth = std::size_t{0}](
             std::size_t done, std::size_t total) mutable {
    if (total < 20) return;
    if (terminal) {
      std::fputs(pack::progressBar(bytes[done], bytes.back()).c_str(), stderr);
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

struct ManifestContents {
  nlohmann::json manifest;
  PackageContents contents;
  pack::ManifestNotes notes;  // the pictures converted on the way
};

// Problems of the manifest or the files it names; the message names the field and the file.
ManifestContents readContents(const std::string& manifest, const std::string& runtime) {
  ManifestContents read;
  PackageContents& contents = read.contents;
  try {
    read.manifest = pack::readManifestJson(manifest);
    contents = pack::contentsFromManifest(
        read.manifest, std::filesystem::path(manifest).parent_path(), &read.notes);
  } catch (const std::exception& error) {
    throw std::runtime_error(manifest + ": " + error.what());
  }
  if (!runtime.empty()) {
    contents.executable =
        pack::contentsFromManifest(nlohmann::json{{"Executable", runtime}}, ".").executable;
  }
  return read;
}

void reportFindings(std::string_view command, const std::string& file,
                    const std::vector<pack::Finding>& findings, bool errorsAsWarnings) {
  for (const auto& finding : findings) {
    const bool error = finding.severity == pack::Severity::Error && !errorsAsWarnings;
    std::cerr << "glimmer-pack " << command << ": " << file << ": "
              << (error ? "error: " : "warning: ") << finding.message << "\n";
  }
}

bool hasErrors(const std::vector<pack::Finding>& findings) {
  return std::ranges::any_of(findings, [](const pack::Finding& finding) {
    return finding.severity == pack::Severity::Error;
  });
}

// Errors of the checks stop the build before anything is written, unless they are only to be
// warned about; warnings are told once the saver is written, so a build that fails for another
// reason still ends in its one line.
int build(const std::string& manifest, const std::string& output, const std::string& runtime,
          bool warnOnly) {
  try {
    auto [json, contents, notes] = readContents(manifest, runtime);
    const auto findings = pack::checkPackage(pack::checkedFromContents(contents, json));
    if (hasErrors(findings) && !warnOnly) {
      reportFindings("build", manifest, findings, false);
      return ExitFailure;
    }
    try {
      // A Windows runtime is listed by the Screen Saver settings under the saver's own name.
      pack::writeSaverNameSlot(contents.executable, contents.strings.SaverName, GLIMMER_NAME_SLOT);
      writeSaverPackage(contents, output, progressPrinter(contents));
    } catch (const std::invalid_argument& error) {
      throw std::runtime_error(manifest + ": " + error.what());
    }
    if (!contents.executable.empty()) makeRunnable(output);
    std::cout << "wrote " << output << "\n";
    for (const auto& note : notes) std::cout << "  " << note << "\n";
    reportFindings("build", manifest, findings, warnOnly);
    return 0;
  } catch (const std::exception& error) {
    return reportFailure("build", error.what());
  }
}

// A manifest for a folder's media, written beside them unless named; an existing manifest is kept.
int newManifest(const std::string& folder, std::string output, bool captions) {
  namespace fs = std::filesystem;
  try {
    if (output.empty()) output = (fs::path(folder) / "manifest.json").string();
    std::error_code error;
    if (fs::exists(output, error))
      throw std::runtime_error(output + ": already exists; remove it or name another with -o");
    const fs::path manifestFolder = fs::path(output).parent_path();
    const auto manifest = pack::manifestForFolder(
        folder, manifestFolder.empty() ? fs::path(".") : manifestFolder, {.captions = captions});
    const std::string text = manifest.dump(2) + "\n";
    writeFileAtomically(output,
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    std::cout << "wrote " << output << " (" << manifest["Items"].size() << " items, "
              << (manifest.contains("Melodies") ? manifest["Melodies"].size() : 0)
              << " melodies)\n";
    return 0;
  } catch (const std::exception& error) {
    return reportFailure("new", error.what());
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
  // Named here, so that help shows the name rather than the path it was started by.
  CLI::App app{"Builds, checks, inspects and unpacks Glimmer saver packages", "glimmer-pack"};
  app.require_subcommand(1);
  app.set_version_flag("--version", std::string("glimmer-pack ") + GLIMMER_VERSION,
                       "Print the version and exit");

  std::string manifest, output, runtime;
  auto* buildCommand = app.add_subcommand("build", "Write a saver from a JSON manifest");
  buildCommand->add_option("manifest", manifest, "Manifest file (JSON)")->required();
  buildCommand->add_option("-o,--output", output, "Saver file to write")->required();
  buildCommand->add_option(
      "--runtime", runtime,
      "Program to append the package to (overrides the manifest's Executable)");
  bool warnOnly = false;
  buildCommand->add_flag("--warn-only", warnOnly,
                         "Build even when the checks find errors, warning about them");

  std::string file;
  bool json = false;
  auto* inspectCommand = app.add_subcommand("inspect", "Print trailer, strings and records");
  inspectCommand->add_option("file", file, "Saver file")->required();
  inspectCommand->add_flag("--json", json, "Print a manifest (JSON) instead of a listing");

  std::string folder;
  auto* extractCommand = app.add_subcommand("extract", "Write the embedded files and a manifest");
  extractCommand->add_option("file", file, "Saver file")->required();
  extractCommand->add_option("folder", folder, "Folder to write into")->required();

  bool captions = false;
  auto* newCommand =
      app.add_subcommand("new", "Write a manifest for the pictures, videos and music in a folder");
  newCommand->add_option("folder", folder, "Folder of pictures, videos and music")->required();
  newCommand->add_option("-o,--output", output,
                         "Manifest to write (default: FOLDER/manifest.json)");
  newCommand->add_flag("--captions", captions, "Caption each item with its file's name");

  auto* validateCommand =
      app.add_subcommand("validate", "Run the builder's checks on an existing saver");
  validateCommand->add_option("file", file, "Saver file")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    if (error.get_exit_code() == 0) return app.exit(error);  // --help
    std::cerr << "glimmer-pack: " << error.what() << " (see glimmer-pack --help)\n";
    return ExitUsage;
  }

  if (*buildCommand) return build(manifest, output, runtime, warnOnly);
  if (*newCommand) return newManifest(folder, output, captions);
  if (*validateCommand) {
    return withPackage("validate", file, PackageReadForm::Slideshow,
                       [&](const SaverPackage& package) {
                         const auto findings = pack::checkPackage(pack::checkedFromSaver(package));
                         reportFindings("validate", file, findings, false);
                         return findings.empty() ? 0 : ExitFailure;
                       });
  }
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
