// zvhost serve: the site live in the browser while it is edited.

#include <filesystem>

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/base/InstalledFiles.h"
#include "host/base/NumberParsing.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/publish/CPublishStopped.h"
#include "host/publish/JobCount.h"
#include "host/serve/CServeSession.h"
#include "host/serve/CStopSignalDescriptor.h"
#include "host/serve/ServeLoop.h"
#include "host/site/SiteFileReader.h"
#include "platform/DesktopShell.h"
#include "platform/FileSystem.h"

namespace {

const std::string kPortOption = "--port";
const std::string kOpenOption = "--open";

int PortOf(const CParsedArguments& arguments) {
  const std::string* port = arguments.Value(kPortOption);
  if (port == nullptr) return CLiveServer::kDefaultPort;
  const int number = ParseInt(*port, kPortOption);
  if (number < 0 || number > 65535) throw CUsageError(kPortOption + " must be 0 to 65535, not " + *port);
  return number;
}

void OpenInBrowser(const std::string& address, std::ostream& err) {
  if (MayHaveOpened(OpenAddressWithDesktop(address))) return;
  err << WarningLine("the desktop has no browser to open " + address + " in; open it in a browser");
}

int RunServe(CCommandContext& context) {
  const int port = PortOf(context.Arguments());
  const std::filesystem::path siteFile = context.Operands()[0];
  // A site file that is not there is a mistake in the command; one that cannot be read is
  // served, its failure shown in the browser, until it is mended.
  if (const FileReadResult probe = ProbeRegularFile(FromPath(siteFile)); !probe) {
    throw CHostError("cannot read " + siteFile.string() + ": " + DescribeFileReadError(probe, 0));
  }
  const CStopSignalDescriptor stop;
  ServeOptions options;
  options.port = port;
  options.sharedFiles = SharedFilesFolder();
  options.firstJobs = AvailableCores();
  options.siteFile = siteFile;
  options.stopRequested = [&stop] { return stop.Received(); };
  CServeSession session(
      context.Plugins(), [siteFile] { return ReadSiteDescription(siteFile); }, options, context.Err());
  try {
    session.Start();
    context.Out() << "serving " << siteFile.string() << " at " << session.AddressOf() << " (Ctrl+C stops)\n"
                  << std::flush;
    if (context.Arguments().Has(kOpenOption)) OpenInBrowser(session.AddressOf(), context.Err());
    ServeUntilStopped(session, stop);
  } catch (const CPublishStopped&) {
    // Stopped in the middle of a publish, as at any other time: the private folder goes.
    stop.Take();
  }
  return kExitSuccess;
}

}  // namespace

HostCommand ServeCommand() {
  return HostCommand{
      .name = "serve",
      .synopsis = "SITE [OPTIONS]",
      .minOperands = 1,
      .maxOperands = 1,
      .options =
          {
              {kPortOption, "N", false,
               "listen on port N, or the next free one (default: " + std::to_string(CLiveServer::kDefaultPort) +
                   "; 0: any free port)"},
              {kOpenOption, "", false, "open the site's index page in the desktop's browser"},
          },
      .summary = "serve a site on this computer and publish it again as it changes",
      .details =
          "Publishes the site file SITE (JSON, as publish reads it) into a private folder of its own, never into "
          "an output folder of yours, and serves it on 127.0.0.1 only, printing the address. Then it watches the "
          "site file, its site structure, every record, every page's content file, the site's icon and web fonts "
          "and the icon font folders, and publishes again what a change touches: the pages whose objects use a "
          "record, the page of a content file, every page for anything else. Each page open in a browser reloads "
          "itself when it is published again; the pages it serves carry a small script for that, which the "
          "pages of publish never hold.\n\n"
          "A change that cannot be published (a malformed record, a broken site file) is shown over the pages in "
          "the browser with zvhost's one-line error, and on standard error; the pages stay as they were last "
          "published, and the next change that publishes removes it. Ctrl+C stops serving and removes the "
          "private folder.",
      .run = RunServe,
  };
}
