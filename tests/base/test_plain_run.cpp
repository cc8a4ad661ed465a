// A run of plain values keeps every value as it grows from the C heap to
// large pages of its own and on past several megabytes, where it stands or
// moved, grows by new zeroed values only, keeps its room when cleared, and
// hands its block over whole on a move.

#include "platform/base/PlainRun.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

struct Line {
    std::int64_t key;
    std::uint32_t a;
    std::uint32_t b;
};

TEST(PlainRunTest, ValuesStayAsTheRunGrowsPastTheHeapIntoPagesAndOn)
{
    base::PlainRun<Line> run;
    // 24 MB: heap blocks, then large pages, grown several times.
    constexpr std::uint32_t kCount = 1'000'000;
    for (std::uint32_t i = 0; i < kCount; ++i) {
        run.push_back({ std::int64_t { i } * 3, i, ~i });
        // Every block boundary checked where it was crossed.
        if ((i & (i - 1)) == 0) {
            for (std::uint32_t j = 0; j <= i; j += 1 + i / 64)
                ASSERT_EQ(run[j].a, j) << "after " << i;
        }
    }
    ASSERT_EQ(run.size(), kCount);
    for (std::uint32_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(run[i].key, std::int64_t { i } * 3);
        ASSERT_EQ(run[i].b, ~i);
    }
}

TEST(PlainRunTest, ResizeZeroesOnlyTheNewValuesAndClearKeepsTheRoom)
{
    base::PlainRun<std::uint32_t> run;
    for (std::uint32_t i = 0; i < 100; ++i)
        run.push_back(i + 1);
    run.resize(40);
    // Within the room the run has: the dropped values do not come back.
    run.resize(100);
    EXPECT_EQ(run[39], 40u);
    EXPECT_EQ(run[40], 0u);
    EXPECT_EQ(run[99], 0u);
    run.resize(40);
    run.resize(3'000'000);
    ASSERT_EQ(run.size(), 3'000'000u);
    for (std::uint32_t i = 0; i < 40; ++i)
        ASSERT_EQ(run[i], i + 1);
    for (std::size_t i = 40; i < run.size(); i += 997)
        ASSERT_EQ(run[i], 0u) << i;
    // Values dropped by a resize down come back zeroed, not as they were.
    EXPECT_EQ(run[99], 0u);

    const std::uint32_t* room = run.data();
    run.clear();
    EXPECT_TRUE(run.empty());
    run.append(room, 0);
    const std::uint32_t values[] { 7, 8, 9 };
    run.append(values, 3);
    EXPECT_EQ(run.data(), room) << "the room stays";
    EXPECT_EQ(run[2], 9u);
}

TEST(PlainRunTest, MoveHandsTheBlockOver)
{
    base::PlainRun<char> from;
    from.append("abc", 3);
    const char* block = from.data();
    base::PlainRun<char> to;
    to.append("x", 1);
    to = std::move(from);
    EXPECT_EQ(to.data(), block);
    EXPECT_EQ(to.size(), 3u);
    EXPECT_TRUE(from.empty());
    base::PlainRun<char> third(std::move(to));
    EXPECT_EQ(third[1], 'b');
    EXPECT_EQ(to.data(), nullptr);
}

// Two runs grown in turn stand in each other's way, so that a big one cannot
// always grow where it stands and is moved: every value moves with it, and a
// big run starts on a large page, which it needs to be given large pages.
TEST(PlainRunTest, RunsGrownInTurnKeepTheirValuesWhenMovedAndStartOnALargePage)
{
    base::PlainRun<std::uint64_t> first;
    base::PlainRun<std::uint64_t> second;
    constexpr std::uint64_t kCount = 3'000'000;
    for (std::uint64_t i = 0; i < kCount; ++i) {
        first.push_back(i);
        second.push_back(~i);
    }
    for (std::uint64_t i = 0; i < kCount; ++i) {
        ASSERT_EQ(first[i], i);
        ASSERT_EQ(second[i], ~i);
    }
    constexpr std::uintptr_t kLargePage = std::uintptr_t { 2 } << 20;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first.data()) % kLargePage, 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(second.data()) % kLargePage, 0u);
}

}
