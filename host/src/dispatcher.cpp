// The host's own commands: `greet`, the smallest round trip through the channel. The page's
// choice of download folder is answered by the downloads themselves (download_folder.h).
#include "ipc.h"
#include "ipc_args.h"

namespace corvantis {

bool dispatch_host_command(const IpcRequest& request, const Reply& reply) {
  if (request.command == "greet") {
    if (auto name = required_text_arg(request, "name", reply)) {
      reply.resolve("Hello, " + *name + "! Greetings from the Corvantis host.");
    }
    return true;
  }
  return false;
}

}  // namespace corvantis
