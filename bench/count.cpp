// Instruction counts per item, free of timing noise: run under
//   valgrind --tool=callgrind --collect-atstart=no qvl_bench_count
// Every case and implementation runs its throughput pass once to warm up (and bind the PLT
// entries), then once more with collection on; callgrind dumps the totals of that pass under
// the name "Case/impl@items", and tools/bench_report.py divides them by the number of items.
// Without valgrind the program just runs every pass once (a quick smoke test).
#include "cases.h"
#include "timing.h"

#include <valgrind/callgrind.h>

#include <string>
#include <vector>

namespace {

using bench::Escape;

template <class Case, bench::Impl I> void CountOne()
{
    std::vector<typename Case::In> X(bench::Items);
    std::vector<typename Case::Out> Y(bench::Items);
    bench::Rng G;
    for (auto &V : X)
        Case::Make(G, V);
    bench::Throughput<Case, I>(X.data(), Y.data());
    Escape(Y.data());
    const std::string Name =
        std::string(Case::Name) + "/" + bench::ImplName(I) + "@" + std::to_string(bench::Items);
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    bench::Throughput<Case, I>(X.data(), Y.data());
    Escape(Y.data()); // the results count as used, as in the timed benchmark
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(Name.c_str());
}

} // namespace

int main()
{
    bench::ForEachCase([](auto Case) {
        using C = decltype(Case);
        CountOne<C, bench::Impl::Qvl>();
        CountOne<C, bench::Impl::Cglm>();
        CountOne<C, bench::Impl::Glm>();
        CountOne<C, bench::Impl::Floor>();
        if constexpr (bench::HasMove<C>::Value)
            CountOne<C, bench::Impl::Move>();
    });
    return 0;
}
