#include <gtest/gtest.h>
TEST(IntegrationRun, Placeholder) {}
