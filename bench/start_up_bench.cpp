// The cost of a whole redirected run: build/arcsine with a one-line input from a file and its
// output to /dev/null, beside /bin/true started the same way. The ratio of the two is what
// the program's start-up and end add to an empty process.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char* inputPath = "/tmp/arcsine-start-up-input.txt";

std::string arcsinePath() {
    const char* path = std::getenv("ARCSINE_BINARY");
    return path != nullptr ? path : "build/arcsine";
}

void runOnce(const std::string& path, benchmark::State& state) {
    const pid_t child = fork();
    if (child == 0) {
        const int input = open(inputPath, O_RDONLY);
        const int output = open("/dev/null", O_WRONLY);
        dup2(input, 0);
        dup2(output, 1);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
        char* envp[] = {nullptr};
        execve(path.c_str(), argv, envp);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the run failed");
}

void startRuns(benchmark::State& state, const std::string& path) {
    std::ofstream(inputPath, std::ios::binary) << "0.5\rk";
    for (auto _ : state) runOnce(path, state);
}

void BM_RedirectedRun_Arcsine(benchmark::State& state) {
    startRuns(state, arcsinePath());
}
void BM_RedirectedRun_True(benchmark::State& state) {
    startRuns(state, "/bin/true");
}

BENCHMARK(BM_RedirectedRun_Arcsine)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RedirectedRun_True)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
