// zvhost serve: the site live in the browser while it is edited. It runs in zvhost's serving
// library (host/serving/), which zvhost opens only for it.

#include "host/base/ServePort.h"
#include "host/cli/HostCommand.h"
#include "host/cli/HostCommands.h"
#include "host/cli/ServeOptions.h"
#include "host/cli/ServingCommand.h"

// Makes the command's entry for zvhost's command table, by value: its limits and texts are plain
// data, and only its run member does work. Both operand limits are 1, so the command takes exactly
// one SITE. The port in the help comes from kServePort and the option names from ServeOptions.h,
// which the serving library shares, so neither is spelled out a second time here. The lambda
// captures nothing and passes the name "serve" on to RunServingCommand; making the entry, as the
// help does, opens no library.
HostCommand ServeCommand() {
  // Designated initializers must stand in the order in which HostCommand declares its members, so
  // a new one goes in at its declared place.
  return HostCommand{
      .name = "serve",
      .synopsis = "SITE [OPTIONS]",
      .minOperands = 1,
      .maxOperands = 1,
      .options =
          {
              {kServePortOption, "N", false,
               "listen on port N, or the next free one (default: " + std::to_string(kServePort) +
                   "; 0: any free port)"},
              {kServeOpenOption, "", false, "open the site's index page in the desktop's browser"},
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
      .run = [](CCommandContext& context) { return RunServingCommand("serve", context); },
  };
}
