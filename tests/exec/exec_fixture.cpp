/*
 * Builds the program and system ROM images once per process and puts the global machine back to a
 * known state for each test. A test resets the machine first, then hands its entry table to
 * init_exec, then calls start_at, since the reset clears the registers that start_at sets. The
 * images outlive the tests, so the bus can be rebuilt over the same bytes.
 */
#include "exec_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "core/exec.h"
#include "machine/bus.h"
#include "machine/video.h"

namespace {

std::vector<uint8_t> load_image(const char* name) {
    std::string path = std::string(MG_EXEC_IMAGE_DIR) + "/" + name + ".bin";
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        // This failure does not stop the test. The caller gets an empty vector, and the image area
        // keeps its $FF fill.
        ADD_FAILURE() << "missing assembled test image " << path;
        return bytes;
    }
    uint8_t buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.insert(bytes.end(), buffer, buffer + n);
    std::fclose(f);
    return bytes;
}

struct TestImages {
    std::vector<uint8_t> prog;
    std::vector<uint8_t> sys;
};

TestImages& images() {
    static TestImages im = [] {
        TestImages t;
        t.prog.assign(0x300000, 0xFF);
        t.sys.assign(0x20000, 0xFF);
        std::vector<uint8_t> rom1 = load_image("rom1");
        std::vector<uint8_t> bank1 = load_image("bank1");
        std::memcpy(t.prog.data(), rom1.data(), rom1.size());
        std::memcpy(t.prog.data() + 0x200000, bank1.data(), bank1.size());
        // The system ROM's vectors are the program's, so the vector page shows the same either way.
        std::memcpy(t.sys.data(), t.prog.data(), 128);
        return t;
    }();
    return im;
}

}  // namespace

void reset_test_machine() {
    TestImages& im = images();
    BusConfig config{im.prog.data(), im.prog.size(), im.sys.data(), WITH_BACKUP_RAM, 0};
    // ASSERT_TRUE returns from this function alone, so the calling test goes on after a failed
    // bus_init, with RAM, video and CPU state not reset.
    ASSERT_TRUE(bus_init(config));
    std::memset(get_work_ram(), 0, 0x10000);
    video_reset();
    cpu = CpuState{};
    irq_pending = 0;
}

void start_at(uint32_t pc) {
    cpu.m68k_flags[FLAG_S] = 1;
    cpu.m68k_flags[FLAG_MASK] = 7;
    cpu.m68k_regs[REG_A7] = SUPERVISOR_SP;
    cpu.m68k_regs[REG_OTHER_SP] = USER_SP;
    cpu.m68k_regs[REG_PC] = pc;
}

void init_exec(const std::vector<EntryRecord>& table, bool interp_only) {
    exec_init(table.data(), table.size(), interp_only ? 1 : 0);
    set_verify(0);
}

std::string run_capturing_stderr(int64_t limit) {
    testing::internal::CaptureStderr();
    cpu_run(limit);
    return testing::internal::GetCapturedStderr();
}
