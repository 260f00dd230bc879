// Runs a harness over files and folders of inputs without a fuzzing engine: the ordinary build
// links every harness with this main, and the tests replay the seeds and the saved regression
// inputs through it, so that an input that once crashed or broke a property fails a test.
//
//     fuzz_returnfile_replay <file or folder>...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const *data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char **argv)
{
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        fs::path const given(argv[i]);
        std::error_code error;
        if (fs::is_directory(given, error)) {
            for (auto const &entry : fs::recursive_directory_iterator(given, error))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
        } else if (fs::is_regular_file(given, error)) {
            inputs.push_back(given);
        } else {
            std::fprintf(stderr, "replay: %s is neither a file nor a folder\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.empty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 2;
    }
    for (fs::path const &input : inputs) {
        std::ifstream in(input, std::ios::binary);
        std::vector<char> const bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
            return 2;
        }
        // The engine hands over a buffer of exactly the input's size; so does this.
        std::vector<uint8_t> const data(bytes.begin(), bytes.end());
        std::fprintf(stderr, "replay: %s\n", input.c_str());
        LLVMFuzzerTestOneInput(data.empty() ? nullptr : data.data(), data.size());
    }
    std::printf("replay: %zu input(s) run\n", inputs.size());
    return 0;
}
