// zvhost serve as it runs: the site published into a private folder, served on this computer
// and published again as it changes, until a stop signal comes.

#include <filesystem>

#include "host/base/ExitCode.h"
#include "host/base/HostError.h"
#include "host/base/InstalledFiles.h"
#include "host/base/NumberParsing.h"
#include "host/base/ServePort.h"
#include "host/cli/CCommandContext.h"
#include "host/cli/ServeOptions.h"
#include "host/publish/CPublishStopped.h"
#include "host/publish/JobCount.h"
#include "host/serve/CServeSession.h"
#include "host/serve/CStopSignalDescriptor.h"
#include "host/serve/ServeLoop.h"
#include "host/serving/ServingRuns.h"
#include "host/site/SiteFileReader.h"
#include "platform/DesktopShell.h"
#include "platform/FileSystem.h"

namespace {

int PortOf(const CParsedArguments& arguments) {
  const std::string* port = arguments.Value(kServePortOption);
  if (port == nullptr) return kServePort;
  const int number = ParseInt(*port, kServePortOption);
  if (number < 0 || number > 65535) throw CUsageError(kServePortOption + " must be 0 to 65535, not " + *port);
  return number;
}

void OpenInBrowser(const std::string& address, std::ostream& err) {
  if (MayHaveOpened(OpenAddressWithDesktop(address))) return;
  err << WarningLine("the desktop has no browser to open " + address + " in; open it in a browser");
}

}  // namespace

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
    if (context.Arguments().Has(kServeOpenOption)) OpenInBrowser(session.AddressOf(), context.Err());
    ServeUntilStopped(session, stop);
  } catch (const CPublishStopped&) {
    // Stopped in the middle of a publish, as at any other time: the private folder goes.
    stop.Take();
  }
  return kExitSuccess;
}
