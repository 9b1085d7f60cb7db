/*
 * Tests the kernel's global registries: an engine table of slots, made by qx_data_init or by the
 * first SetQXEngine; a shared handle map holding one byte per handle with one bit per handle
 * class; and the kernel pointers taken from a bound engine. Engine handles come from the map's
 * engine class, so freeing and reusing handles in the map decides which number the next engine
 * gets. The fixture resets all three globals around each test, so no test inherits another test's
 * handles.
 */
#include <gtest/gtest.h>

#include "kernel/kernel_globals.h"

namespace {

// Every test starts from a program start: no table, no handle taken.
class KernelGlobals : public ::testing::Test {
 protected:
  // Handles left taken by one test would shift the numbers the next test expects. That is why the
  // table, the map and the kernel binding are all reset before each test and again after it.
  void SetUp() override {
    qx_data_free();
    g_handle_map.Clear();
    qx_comm_free_kernel();
  }
  void TearDown() override { SetUp(); }
};

// The handle depends only on which number is free, not on the kind. After handle 0 is freed, an
// engine of kind 1 takes 0 again, ahead of any number above 1.
TEST_F(KernelGlobals, EngineHandlesAreReusedLowestFirst) {
  ASSERT_EQ(qx_data_init(2), 1);
  CKernelEngine first, second, third;
  EXPECT_EQ(SetQXEngine(&first, 2), 0);
  EXPECT_EQ(SetQXEngine(&second, 2), 1);
  EXPECT_EQ(QXEngine(0), &first);
  EXPECT_EQ(QXEngine(1), &second);
  EXPECT_EQ(g_engine_table[1].kind, 2);
  EXPECT_EQ(FreeEngineHandler(0), 0);
  EXPECT_EQ(QXEngine(0), nullptr);
  EXPECT_EQ(SetQXEngine(&third, 1), 0);
  EXPECT_EQ(QXEngine(0), &third);
}

// With two slots, the third registration still takes handle 2 from the map. Its pointer is not
// stored, and freeing it returns 2 but leaves its bit set.
TEST_F(KernelGlobals, ThirdEngineGetsHandleTwoThatIsNeitherStoredNorFreed) {
  CKernelEngine a, b, c;
  // The table is created on demand with two slots.
  EXPECT_EQ(SetQXEngine(&a, 0), 0);
  ASSERT_NE(g_engine_table, nullptr);
  EXPECT_EQ(SetQXEngine(&b, 0), 1);
  EXPECT_EQ(SetQXEngine(&c, 0), 2);
  EXPECT_EQ(QXEngine(2), nullptr);
  EXPECT_EQ(FreeEngineHandler(2), 2);
  EXPECT_EQ(g_handle_map.Byte(2) & kEngineHandleClass, kEngineHandleClass);
  // So the next engine after freeing slot 1 gets 1, and after that 3.
  FreeEngineHandler(1);
  EXPECT_EQ(SetQXEngine(&b, 0), 1);
  EXPECT_EQ(SetQXEngine(&c, 0), 3);
}

// Each refusal returns the value shown here: -1 for a null engine, and 0 for freeing or looking up
// when there is no table. qx_data_free reports 1 only when there was a table to free.
TEST_F(KernelGlobals, RegistrationRefusals) {
  EXPECT_EQ(SetQXEngine(nullptr, 0), -1);
  EXPECT_EQ(FreeEngineHandler(0), 0);  // no table
  EXPECT_EQ(QXEngine(0), nullptr);
  ASSERT_EQ(qx_data_init(2), 1);
  EXPECT_EQ(qx_data_init(5), 1);    // an existing table stays
  EXPECT_EQ(QXEngine(1), nullptr);  // empty slot
  EXPECT_EQ(QXEngine(-1), nullptr);
  EXPECT_EQ(qx_data_free(), 1);
  EXPECT_EQ(qx_data_free(), 0);
}

// Class 1 and class 2 both get handle 0, so byte 0 holds 1|2 = 3. Freeing class 1 leaves 2.
// FreeHandler returns the number it was given, even 300 or -1.
TEST_F(KernelGlobals, HandleClassesAreIndependentBits) {
  EXPECT_EQ(GetNewHandler(1), 0);
  EXPECT_EQ(GetNewHandler(2), 0);
  EXPECT_EQ(GetNewHandler(1), 1);
  EXPECT_EQ(g_handle_map.Byte(0), 3);
  EXPECT_EQ(FreeHandler(1, 0), 0);
  EXPECT_EQ(g_handle_map.Byte(0), 2);
  EXPECT_EQ(FreeHandler(1, 300), 300);
  EXPECT_EQ(FreeHandler(1, -1), -1);
}

// A class has 256 handles, 0 to 255, and the 257th request gets -1. Class 8 still starts at 0,
// because the other class's bits do not touch it.
TEST_F(KernelGlobals, AllHandlesOfAClassTaken) {
  for (int i = 0; i < 256; ++i) ASSERT_EQ(GetNewHandler(4), i);
  EXPECT_EQ(GetNewHandler(4), -1);
  EXPECT_EQ(GetNewHandler(8), 0);
}

TEST_F(KernelGlobals, KernelBindsAndForgetsTheEngine) {
  CKernelEngine engine;
  // These addresses are only compared, never dereferenced.
  engine.settings = reinterpret_cast<ENGINE_SETTINGS*>(0x1000);
  engine.dic_system = reinterpret_cast<DIC_SYSTEM*>(0x2000);
  EXPECT_EQ(qx_comm_init_kernel(nullptr), 0);
  EXPECT_EQ(g_kernel_engine, nullptr);
  EXPECT_EQ(qx_comm_init_kernel(&engine), 1);
  EXPECT_EQ(g_kernel_engine, &engine);
  EXPECT_EQ(g_kernel_settings, engine.settings);
  EXPECT_EQ(g_kernel_dic_system, engine.dic_system);
  // Closing the kernel leaves nothing pointing at an engine about to be deleted.
  qx_comm_free_kernel();
  EXPECT_EQ(g_kernel_engine, nullptr);
  EXPECT_EQ(g_kernel_settings, nullptr);
  EXPECT_EQ(g_kernel_dic_system, nullptr);
}

}  // namespace
