// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: the six windows created and the main window's start-up run on an empty drive root,
// offscreen. Start-up as the user sees it (loading the libraries, connecting to the display, the
// window mapped) cannot be repeated inside one process: ./dev startup times it from outside.
#include "core/clients/CurrentClient.h"
#include "ui/windows/Look.h"
#include "support/TestEnvironment.h"
#include "ui/main/ProgramWindows.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_Startup(benchmark::State &state)
{
    for (auto _ : state) {
        // A fresh root each time, so that every start finds no files, as on a new machine.
        state.PauseTiming();
        auto env = std::make_unique<orvex::test::TestEnvironment>();
        orvex::Look look;
        orvex::CurrentClient client;
        state.ResumeTiming();
        {
            orvex::ProgramWindows windows(env->context(), look, client);
            benchmark::DoNotOptimize(&windows);
        }
        state.PauseTiming();
        env.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_Startup)->Unit(benchmark::kMillisecond);
