// Google Benchmark driver: for every case of cases.h and every implementation, the
// throughput over Items independent inputs and the latency of a dependent chain of Items
// calls. Besides the times it records, per item, the time-stamp counter ("tsc", reference
// cycles at the counter's constant rate) and, where the kernel lets a process count its own
// cycles through perf_event, the core cycles ("cycles").
#include "cases.h"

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
#if defined(__x86_64__) || defined(__i386__)
#  include <x86intrin.h>
#endif

namespace {

volatile uint32_t OpaqueZero = 0;

uint64_t Tsc()
{
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return 0;
#endif
}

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

const CycleCounter& Cycles()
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
        for (auto& V : X) Case::Make(G, V);
    }
};

template <class Case, bench::Impl I, bool Chain> void Measure(benchmark::State& State)
{
    static Data<Case> D;
    const uint32_t Zero = OpaqueZero;
    uint64_t TscTotal = 0;
    long long CycleTotal = 0;
    bool HaveCycles = true;
    for (auto _ : State) {
        const long long C0 = Cycles().Read();
        const uint64_t T0 = Tsc();
        if (Chain) {
            bench::Latency<Case, I>(D.X.data(), D.Y.data(), Zero);
        } else {
            bench::Throughput<Case, I>(D.X.data(), D.Y.data());
        }
        benchmark::ClobberMemory();
        const uint64_t T1 = Tsc();
        const long long C1 = Cycles().Read();
        TscTotal += T1 - T0;
        if (C0 < 0 || C1 < 0) {
            HaveCycles = false;
        } else {
            CycleTotal += C1 - C0;
        }
    }
    const double PerItem = 1.0 / bench::Items;
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations()) * bench::Items);
    State.counters["tsc"] =
        benchmark::Counter(static_cast<double>(TscTotal) * PerItem, benchmark::Counter::kAvgIterations);
    if (HaveCycles) {
        State.counters["cycles"] = benchmark::Counter(static_cast<double>(CycleTotal) * PerItem,
                                                      benchmark::Counter::kAvgIterations);
    }
}

template <class Case, bench::Impl I> void RegisterOne()
{
    const std::string Name = std::string(Case::Name) + "/" + bench::ImplName(I);
    benchmark::RegisterBenchmark(("Throughput/" + Name).c_str(), Measure<Case, I, false>);
    benchmark::RegisterBenchmark(("Latency/" + Name).c_str(), Measure<Case, I, true>);
}

} // namespace

int main(int argc, char** argv)
{
    bench::ForEachCase([](auto Case) {
        using C = decltype(Case);
        RegisterOne<C, bench::Impl::Qvl>();
        RegisterOne<C, bench::Impl::Cglm>();
        RegisterOne<C, bench::Impl::Glm>();
        RegisterOne<C, bench::Impl::Floor>();
    });
    benchmark::AddCustomContext("items_per_pass", std::to_string(bench::Items));
    benchmark::AddCustomContext("qvl_compiler", QVL_BENCH_COMPILER);
    benchmark::AddCustomContext("core_cycles", Cycles().Read() >= 0 ? "perf_event" : "unavailable");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
