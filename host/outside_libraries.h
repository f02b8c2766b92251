// The EFB's outside libraries that the add-on ships in its gauges folder, played by the build's stand-ins
// (outside/): put in place in the Documents tree a run uses before the module looks for them.
#pragma once
#include <string>

namespace host {

// Copies every shared library of `from` (the build's outside/ folder beside jexa-sim) into the add-on's gauges
// folder under `documents`; false when one could not be copied. A missing `from` installs nothing.
bool install_outside_libraries(const std::string& from, const std::string& documents, std::string* error);

}  // namespace host
