#include "core/cpu_state.h"

#include <gtest/gtest.h>

TEST(CpuState, PendingLevel) {
    EXPECT_EQ(pending_irq_level(0), 0u);
    EXPECT_EQ(pending_irq_level(5), 3u);
}
