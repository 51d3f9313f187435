// Google Benchmark driver: for every case of cases.h, the throughput over Items independent
// inputs and the latency of a dependent chain of Items calls, of each implementation. Each
// benchmark reports per item, as counters named after the implementations, the time-stamp
// counter (reference cycles at the counter's constant rate; nanoseconds where there is none)
// and, where the kernel lets a process count its own cycles through perf_event, the core
// cycles ("<impl>_cycles").
#include "cases.h"
#include "timing.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#if defined(__linux__)
#  include <linux/perf_event.h>
#  include <sys/ioctl.h>
#  include <sys/syscall.h>
#  include <unistd.h>
#endif

namespace {

using bench::Clock;

volatile uint32_t OpaqueZero = 0;

// Core cycles of this thread in user mode, or -1 where the kernel or the hypervisor does not
// offer the counter.
struct CycleCounter {
    int Fd = -1;
    CycleCounter()
    {
#if defined(__linux__)
        perf_event_attr Attr;
        std::memset(&Attr, 0, sizeof Attr);
        Attr.type = PERF_TYPE_HARDWARE;
        Attr.size = sizeof Attr;
        Attr.config = PERF_COUNT_HW_CPU_CYCLES;
        Attr.exclude_kernel = 1;
        Attr.exclude_hv = 1;
        Fd = static_cast<int>(syscall(SYS_perf_event_open, &Attr, 0, -1, -1, 0));
#endif
    }
    long long Read() const
    {
#if defined(__linux__)
        long long Value = 0;
        if (Fd >= 0 && read(Fd, &Value, sizeof Value) == static_cast<ssize_t>(sizeof Value)) {
            return Value;
        }
#endif
        return -1;
    }
};

const CycleCounter &Cycles()
{
    static CycleCounter Counter;
    return Counter;
}

template <class Case> struct Data {
    std::vector<typename Case::In> X;
    std::vector<typename Case::Out> Y;
    Data() : X(bench::Items), Y(bench::Items)
    {
        bench::Rng G;
        for (auto &V : X)
            Case::Make(G, V);
    }
};

constexpr int MaxImpls = 5;
constexpr bench::Impl Order[MaxImpls] = {bench::Impl::Qvl, bench::Impl::Cglm, bench::Impl::Glm,
                                         bench::Impl::Floor, bench::Impl::Move};

template <class Case, bench::Impl I, bool Chain> void Pass(Data<Case> &D, uint32_t Zero)
{
    if (Chain) {
        bench::Latency<Case, I>(D.X.data(), D.Y.data(), Zero);
    } else {
        bench::Throughput<Case, I>(D.X.data(), D.Y.data());
    }
    benchmark::ClobberMemory();
}

// One benchmark per case and kind runs the implementations' passes by turns within every
// iteration (in a rotating order), so that all of them see the same machine: on a shared, noisy
// host the ratios between them hold far better than between separately timed benchmarks.
template <class Case, bool Chain> void Measure(benchmark::State &State)
{
    static Data<Case> D;
    const uint32_t Zero = OpaqueZero;
    using PassFunction = void (*)(Data<Case> &, uint32_t);
    // The move floor exists only for the cases that move a matrix; it is the last entry.
    constexpr int Impls = bench::HasMove<Case>::Value ? 5 : 4;
    PassFunction Passes[MaxImpls] = {
        Pass<Case, bench::Impl::Qvl, Chain>, Pass<Case, bench::Impl::Cglm, Chain>,
        Pass<Case, bench::Impl::Glm, Chain>, Pass<Case, bench::Impl::Floor, Chain>, nullptr};
    if constexpr (bench::HasMove<Case>::Value)
        Passes[4] = Pass<Case, bench::Impl::Move, Chain>;
    double Ticks[MaxImpls] = {};
    long long CycleTotal[MaxImpls] = {};
    bool HaveCycles = true;
    int Turn = 0;
    for (auto _ : State) {
        for (int K = 0; K < Impls; ++K) {
            const int I = (K + Turn) % Impls;
            const long long C0 = Cycles().Read();
            const uint64_t T0 = Clock();
            Passes[I](D, Zero);
            const uint64_t T1 = Clock();
            const long long C1 = Cycles().Read();
            Ticks[I] += static_cast<double>(T1 - T0);
            if (C0 < 0 || C1 < 0) {
                HaveCycles = false;
            } else {
                CycleTotal[I] += C1 - C0;
            }
        }
        Turn = (Turn + 1) % Impls;
    }
    const double PerItem = 1.0 / bench::Items;
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()) * bench::Items * Impls);
    for (int I = 0; I < Impls; ++I) {
        const std::string Name = bench::ImplName(Order[I]);
        State.counters[Name] =
            benchmark::Counter(Ticks[I] * PerItem, benchmark::Counter::kAvgIterations);
        if (HaveCycles) {
            State.counters[Name + "_cycles"] = benchmark::Counter(
                static_cast<double>(CycleTotal[I]) * PerItem, benchmark::Counter::kAvgIterations);
        }
    }
}

template <class Case> void RegisterCase()
{
    benchmark::RegisterBenchmark((std::string("Throughput/") + Case::Name).c_str(),
                                 Measure<Case, false>);
    benchmark::RegisterBenchmark((std::string("Latency/") + Case::Name).c_str(),
                                 Measure<Case, true>);
}

} // namespace

int main(int argc, char **argv)
{
    bench::ForEachCase([](auto Case) { RegisterCase<decltype(Case)>(); });
    benchmark::AddCustomContext("items_per_pass", std::to_string(bench::Items));
    benchmark::AddCustomContext("qvl_compiler", QVL_BENCH_COMPILER);
    benchmark::AddCustomContext("core_cycles", Cycles().Read() >= 0 ? "perf_event" : "unavailable");
#if defined(__x86_64__) || defined(__i386__)
    benchmark::AddCustomContext("clock", "tsc");
#else
    benchmark::AddCustomContext("clock", "ns");
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
