// Process entry of the shipped binary: no options, no environment of its own.
#include "host.h"

int main() { return corvantis::start_host(); }
