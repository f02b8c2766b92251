// A data root whose navigation data is the demo's, linked file by file and never written, with the supplement
// fixtures' airport files in place of the demo's: route files written under it stay in the caller's folder.
#pragma once
#include <string>

// Fills root/navdata and points the loaders at root; false when the demo data is missing.
bool link_demo_navdata(const std::string& root);
