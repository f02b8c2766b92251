// Runs a fuzz target's entry once per file: each argument is a file or a folder of files (a missing folder
// is skipped). Built with any compiler, so that the corpus and every found input stay a plain test.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz_support.h"

namespace fs = std::filesystem;

extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        fs::path p(argv[i]);
        if (fs::is_directory(p)) {
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file() && e.path().filename().string()[0] != '.') files.push_back(e.path().string());
        } else if (fs::is_regular_file(p)) {
            files.push_back(p.string());
        }
    }
    std::sort(files.begin(), files.end());
    // Read before any input runs: a target may change the working directory.
    std::vector<std::vector<uint8_t>> inputs;
    for (const std::string& f : files) {
        std::ifstream in(f, std::ios::binary);
        inputs.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    for (size_t i = 0; i < files.size(); ++i) {
        std::printf("%s (%zu bytes)\n", files[i].c_str(), inputs[i].size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(inputs[i].data(), inputs[i].size());
    }
    std::printf("%zu inputs ran\n", files.size());
    return 0;
}
