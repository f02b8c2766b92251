// A committed generated source compared with what its generator writes now.
#pragma once

// Runs the script (relative to the source tree) into a temporary file and expects it to equal the committed
// file; skips the test without /usr/bin/python3.
void expect_generated_source_current(const char* script, const char* committed);
