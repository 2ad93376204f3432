// Process entry of the shipped binary: no options, no environment of its own.
#include "host.h"

namespace corvantis {

int start_host() {
  auto desktop = make_gtk_desktop();
  return run_host(HostOptions{}, *desktop);
}

}  // namespace corvantis

int main() { return corvantis::start_host(); }
