// Runs marrowgate with its built-in table on the reconstructed ROM images (with the stand-ins
// of stand_ins/ over what is not placed yet) and checks that the translated routines carry the
// machine from the reset vector through the power-on sequence and the initialisation passes into
// the game's main loop and task pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// From the reset vector: the power-on sequence takes about 240 frames (most of them the
// calendar pulse count and the byte sum) and the initialisation passes of request 0 a few more;
// then the game runs its attract sequence: the mode-1 sequence, the random match, the ranking
// display and the return to the system, which starts it again, 6,500 frames a pass. Two whole
// passes and 550 frames, where the game stands where it stood after 550 frames.
constexpr int ATTRACT_PASS_FRAMES = 6500;
constexpr int FRAMES = 550 + 2 * ATTRACT_PASS_FRAMES;
const std::string ROMS = MG_INTEGRATION_ROMS;

// Work RAM offsets (from $100000).
constexpr uint32_t MAIN_FLOW_HANDLER = 0x0000;
constexpr uint32_t TASK_BLOCKS_END = 0x1300;  // the list head, tail and the standing tasks
constexpr uint32_t TASK_PAUSED_BANDS = 0x418A;  // word
constexpr uint32_t MAIN_PASS_ACTIVE = 0x4190;
constexpr uint32_t MAIN_PASS_COUNTER = 0x4196;
constexpr uint32_t TRANSFER_QUEUE_OFFSET = 0x41DA;  // then the queue's first record
constexpr uint32_t TRANSFER_QUEUE_HEAD_END = 0x41DC + 32;
constexpr uint32_t TRANSFER_WIDTH_SAVE = 0x56C2;
constexpr uint32_t RANKING_TABLES = 0xE010, RANKING_TABLES_END = 0xE09A, RANKING_DISPLAY_TOGGLE = 0xE070;
constexpr uint32_t SOUND_BLOCK = 0x95C2;  // sound ring, queue, count, indexes, status
constexpr uint32_t SOUND_RING_READ = 0x97C4;
constexpr uint32_t SOUND_LAST_BYTE = 0x97C9;
constexpr uint32_t SOUND_BLOCK_END = 0x97CA;
constexpr uint32_t PALETTE_BUFFERS = 0x90A6;  // then the slot records, to $95A6
constexpr uint32_t PALETTE_SLOTS_END = 0x95A6;
constexpr uint32_t SYS_MODE = 0xFD80;
constexpr uint32_t SYS_VBLANK_COUNT = 0xFEE4;  // frames of the system's own vertical-blank service
constexpr uint32_t SYS_REQUEST = 0xFDAE;
constexpr uint32_t TRAP_PC = 0xFFF8;  // written by the stand-in vectors' trap
constexpr uint32_t TRAP_MARK = 0xFFFC;

uint32_t long_at(const std::vector<uint8_t>& ram, uint32_t offset) {
    return uint32_t(ram[offset]) << 24 | uint32_t(ram[offset + 1]) << 16 |
           uint32_t(ram[offset + 2]) << 8 | ram[offset + 3];
}

struct ExecFigures {
    unsigned long long native_blocks = 0, native = 0, interpreted = 0;
    double share() const {
        return native + interpreted ? 100.0 * double(native) / double(native + interpreted) : 0;
    }
};

// The line that starts with `prefix` in a run's standard error, or an empty string.
std::string line_starting(const std::string& err, const std::string& prefix) {
    size_t at = err.find(prefix);
    if (at == std::string::npos) return {};
    return err.substr(at, err.find('\n', at) - at);
}

bool parse_exec_line(const std::string& err, ExecFigures* out) {
    const std::string line = line_starting(err, "[exec] native blocks ");
    return std::sscanf(line.c_str(),
                       "[exec] native blocks %llu, native instructions %llu, interpreted "
                       "instructions %llu",
                       &out->native_blocks, &out->native, &out->interpreted) == 3;
}

// Blocks checked and mismatches from the verification summary.
bool parse_verify_line(const std::string& err, unsigned long long* blocks,
                       unsigned long long* mismatches) {
    const std::string line = line_starting(err, "[verify] ");
    return std::sscanf(line.c_str(), "[verify] %llu blocks checked, %llu mismatches", blocks,
                       mismatches) == 2;
}

std::set<uint32_t> read_miss_list(const std::string& path) {
    std::set<uint32_t> entries;
    std::ifstream in(path);
    std::string word;
    while (in >> word) {
        unsigned value;
        if (std::sscanf(word.c_str(), "%x", &value) == 1) entries.insert(value);
    }
    return entries;
}

struct IntegrationRunResult {
    RunResult run;
    std::vector<uint8_t> ram;
};

// The run from the reset vector and the state it leaves in work RAM; fails the test when the run
// did not get there: a trap, or the game not in its main loop after two passes of the attract
// sequence.
IntegrationRunResult run_to_main_loop(const ScratchDir& dir, const std::string& name,
                                      std::vector<std::string> extra) {
    std::string dump = dir.file(name + ".ram");
    std::vector<std::string> args = {"--rom-path", ROMS, "--headless", "--frames",
                                     std::to_string(FRAMES)};
    args.insert(args.end(), extra.begin(), extra.end());
    IntegrationRunResult result;
    result.run = run_program(MG_INTEGRATION_DRIVER, args, "", {"MG_WORK_RAM_DUMP=" + dump});
    EXPECT_EQ(result.run.status, 0) << result.run.err;
    std::vector<uint8_t>& ram = result.ram;
    ram = read_file(dump);
    if (ram.size() != 0x10000) {
        ADD_FAILURE() << name << ": no work RAM dump";
        ram.assign(0x10000, 0);
        return result;
    }
    EXPECT_NE(long_at(ram, TRAP_MARK) >> 16, 0xDEADu)
        << name << ": an exception or a jump into unplaced bytes at PC $" << std::hex
        << long_at(ram, TRAP_PC) << " (a stand-in is missing)";
    EXPECT_EQ(ram[SYS_MODE] & 0x80, 0x80) << name << ": the game does not have control";
    EXPECT_EQ(ram[SYS_REQUEST], 2) << name;
    uint32_t flow = long_at(ram, MAIN_FLOW_HANDLER);
    EXPECT_TRUE(flow >= 0x9A0E && flow < 0x100000)
        << name << ": main_flow_handler $" << std::hex << flow;
    EXPECT_NE(ram[MAIN_PASS_COUNTER], 0) << name << ": the main loop made no pass";
    // The power-on's four frames of the system's service, then three at each of the two
    // returns to the system that end the passes of the attract sequence.
    EXPECT_EQ(ram[SYS_VBLANK_COUNT], 4 + 2 * 3) << name << ": not two passes of the attract sequence";
    return result;
}

// The verified run (the driver of marrowgate with the work RAM dump): no trap, no mismatch, the
// native share, and the routines of the path never fell back to the interpreter.
TEST(IntegrationRun, VerifiedRunIsNativeWithoutMismatches) {
    ScratchDir dir;
    std::string misses = dir.file("misses.txt");
    const RunResult r = run_to_main_loop(dir, "verified", {"--verify", "--dump-misses", misses}).run;
    ASSERT_EQ(r.status, 0) << r.err;
    unsigned long long blocks = 0, mismatches = 1;
    ASSERT_TRUE(parse_verify_line(r.err, &blocks, &mismatches)) << r.err;
    EXPECT_EQ(mismatches, 0u) << r.err;
    ExecFigures exec;
    ASSERT_TRUE(parse_exec_line(r.err, &exec)) << r.err;
    std::printf("integration run: %d frames, %llu blocks verified, %llu native blocks, %llu native and "
                "%llu interpreted instructions, native share %.2f%%\n",
                FRAMES, blocks, exec.native_blocks, exec.native,
                exec.interpreted, exec.share());
    EXPECT_GT(exec.share(), 90.0) << r.err;

    // The state dispatch, the request dispatcher and request 2, the main loop (pass start and
    // frame wait), the vertical-blank handler, the task pass, and the routines of later code
    // that the run passes: none of them ran interpreted.
    std::set<uint32_t> interpreted = read_miss_list(misses);
    const uint32_t native_entries[] = {
        0xC11142, 0xC111EA, 0x000122, 0x009AA0, 0x009B66, 0x009C42, 0x009C4C, 0x001000, 0x0011BC,
        0x001686,  // the text writer of the transfer queue
        0x0016B6,  // the tile-word block writer of the transfer queue
        0x001BAC,  // the transfer-queue consumer, up to the text layer's state machine
        0x001BBA,  // its walk of the queue, back from the state machine
        0x001C74,  // a row of the consumer entered at its third move from the end
        0x001C7C,  // a row of one word, and the rest of every row that runs in from $001C6C
        0x00E162,  // the idle handler of the player-slot blocks
        0x031548,  // the fighter control task, outside the play phases
        0x0316C6, 0x03170E, 0x031712,  // the fighter display task outside play: actor code, phase step
        0x0317C2, 0x031724, 0x031734,  // the depth clamp of both main fighters
        0x03184A,                      // the second phase code step
        0x031746, 0x03173A,            // the draw list, empty, and the clearing of its count
        0x00E1FE,  // the main loop's mode frame hook, with no player-start request armed
        0x0752CE, 0x0752EA, 0x0752F2, 0x0752FA,  // the sound queue's reset and its requests
        0x075302, 0x075354,                      // a sound request
        0x07535A,                                // the sound output of sent frames
        0x00E6E8,  // the palette reload's first pass
        0x00E704,  // its return from the palette-slot reset
        0x00E70C,  // palette reload step 1
        0x00E71C,  // its return from the block copy
        0x00E724,  // palette reload step 2
        0x00E734,  // its return from the block copy
        0x00E73C,  // palette reload step 3
        0x00E74C,  // its return from the block copy (the routine of the call)
        0x00E754,  // palette reload step 4
        0x00E764,  // its return from the block copy
        0x00E76C,  // palette reload step 5
        0x00E77C,  // its return from the block copy
        0x00E784,  // palette reload step 6
        0x00E794,  // its return from the block copy
        0x00E79C,  // palette reload step 7
        0x00E7AC,  // its return from the block copy
        0x00E7B4,  // palette reload step 8
        0x00E7C8,  // its return from the copy: the end of the reload
        0x00E7E0,  // the 32-palette block copy
        0x00E7E4,  // the palette copy loop
        0x00E7FA,  // the alternate-bank palette reload's first pass
        0x00E810,  // its step 1: ROM palettes 0-63 to bank 0
        0x00E83C,  // its step 2: ROM palettes 64-111
        0x00E868,  // its step 3: the fill of palettes 112-217
        0x00E8A4,  // its step 4: ROM palettes 218-254
        0x00E8D0,  // its step 5: the fill of palettes 234-239 and the text-layer request
        0x00E918,  // its step 6: bank 1 again and the continuation
        0x072F84,                                // the palette slots cleared at the start
        0x073224,  // the palette-slot transfer of the vertical-blank frame work
        0x00248C,  // the display lists emptied on every pass of the main loop
        0x00361C,  // the main loop's sprite set-up, back at once with no display slot or list marked
        0x002850,  // the vertical-blank sprite pass: buffer flip, clears and the return
        0x00FF38,  // the raster task's request test, with no request posted
        0x00FF1C,  // the idle handler of the five display-slot blocks
        0x01CE04,  // start_scene_01CE18: the mode-1 sequence task created
        0x01CE18,  // the sequence task's first handler
        0x01CE32,  // stage 1 set-up: palette set 1, claim, screen state $FB
        0x01CE66,  // the display-slot masks
        0x01CE80,  // phase $0101: three child tasks
        0x01CEC6,  // the opening sound and the first palette sequence
        0x01CF02,  // the 90-pass wait and phase $0102
        0x01CF4E,  // the watch for the signal $FEFE
        0x01D9D2,  // the recurring object's first handler
        0x01DBA6,  // the drift objects' first handlers, whose stop sends the signal $FEFE
        0x01DC12,
        0x01DD7A,  // the rising piece, its follower and the diving piece
        0x01DF02,
        0x01DF7A,
        0x02CD5C,  // the fight display's wait for the bout, with scene_phase 0
        0x02D19C,  // its way back to the idle handler
        0x02DFEC,  // the end flows of both sides, each pass of the fight display
        0x02E006,  // the first side's end flow, idle
        0x02DFFE,  // its return, and the second side's end flow
        0x02E158,
        0x02E002,  // the return of the end flows
        0xC13134,  // the power-on RAM word test
        0xC130AA,  // the power-on video RAM word test
        0xC12D6C,  // the calendar command sent at power-on
        0xC12C78,  // the calendar read
        0xC126B4,  // the coin service of every frame, in arcade mode
        0xC1270C,  // its return from the bookkeeping copy
        0xC127AC,  // its returns from the two coin slots
        0xC127B8,
        0xC127BC,  // its return from the service credit
        0xC127CE,  // its return from the coin sound call
        0xC1282E,  // its return from the operating clock
        0xC12858,  // its return from the backup-RAM lock
        0xC128A6,  // one coin slot's count
        0xC128E6,  // the service credit
        0xC12860,  // the operating clock
        0xC129D4,  // the coin sound conditions
        0xC14E94,  // the card write lock after the power-on card probe
        0xC1871E,  // the message-list walk of the system's vertical-blank service
        0xC1850E,  // the input reader of every frame
        0xC184F4,  // its wait after each input selection
        0xC18656,  // its update of one player's input blocks
        0xC185DE,  // its copy of player 1's block for the game
        0xC11002,  // the cold start from the reset vector
        0xC11A84,  // the power-on sequence
        0xC11D94,  // its wait for the calendar's one-second pulse
        0xC12012,  // the sound processor's start check
        0xC1334C,  // the card probe
        0xC11DB0,  // the power-on bookkeeping of backup RAM
        0xC11028,  // the memory clear once a slot is in use
        0xC1102C,  // the first system variables
        0xC18462,  // the controller kinds, reset before the first state dispatch
        0xC11174,  // start-up state 0: an initialisation pass with request 0
        0x009AC0,  // the game's request 0
        0xC11F94,  // the cartridge slot selected
        0xC112D2,  // the return to the system after request 0
        0xC11368,  // the dispatch through the return table
        0xC11396,  // the return handler that counts the initialisation passes
        0xC1870C,  // the system's frame wait
        0xC11646,  // the system's vertical-blank service
        0xC13A3C,  // the text-layer clear of the return
        0xC1839A,  // the sprite clear of the return
        // The random match's fighters, which stand and wait (their requests stood in as none);
        // no routine of the moves, jumps and motion step that follow in ROM is reached.
        0x031548,  // the fighters' control task, and its return points
        0x03157A, 0x031582, 0x03158E, 0x031596, 0x03159E, 0x0315A6,
        0x0315AC,  // the player-input latch
        0x031600,  // the control step's return points
        0x031608, 0x03160C, 0x03162A, 0x031630, 0x031636, 0x03163C, 0x031642, 0x031666,
        0x031668,  // the empty fighter hook
        0x031682,  // the distance to the other object
        0x0316C6,  // the fighters' display task, and its return points
        0x03170E, 0x031712, 0x03171E, 0x031724, 0x031734, 0x03173A,
        0x031746,  // the listed objects drawn
        0x031772,  // the facing toward the other object
        0x0317C2,  // the depth clamp
        0x0317D6,
        0x03184A,  // the scene's phase step
        0x031C3A,  // the fighters' wait for phase $22
        0x031C40,
        0x043230,  // the entrance dispatch, the list variant choice and entrance routine 0
        0x04323E, 0x043546, 0x04357C, 0x04359A, 0x04328A, 0x04329A, 0x0432A6, 0x0432AC,
        0x02C24E,  // the ranking tables' defaults of request 0
        0x02BDD6, 0x02BDF0, 0x02BE7A, 0x02BE8E,  // the ranking display's task and its first handlers
        0x02BFF6, 0x02C11C, 0x02C15A,            // the ranking table drawn, its row loop
        0x02CC34, 0x02CC3E,                      // the score digits of each row
        0x02BE98, 0x02BF28, 0x02BF32, 0x02BF42,  // the palette sequences and the display object
        0x02BF56, 0x02BFEE, 0x02BFF4,            // the wait, the object's display
        0x02BFA6, 0x02BFB8, 0x02BFC4,            // the closing sequences and the close handler
        0x02CC7E, 0x02CC82,                      // the fight display's idle handler and restart check
        0x02CC9A, 0x02CCF2, 0x02CCF6,            // its set-up for the random match
        0x02CCFE, 0x02CD1E, 0x02CD3E,            // the palettes of the two fighter choices
        0x02FF2A, 0x02FF40,                      // the TIMETOOL task and its poll each pass
        0x044638, 0x04469C,                      // the random match's fighters: the command scan of each frame
        0x0446AC, 0x0446BE, 0x0446D4,            // its command runner and progress step
        0x0446E0, 0x0446F8, 0x0447A8,            // element 0 unmatched, the element match, the record reset
        0x044950, 0x0449B0,                      // the request's ageing and the +212 countdown
        0x0447D2, 0x044808, 0x044812,            // the shared command scan
        0x044814, 0x044822, 0x044832,            // its step and element match
        0x044A8C,                                // the special condition cleared: no special request
        0x064340, 0x0643A0,                      // the action word display, off, for each fighter
        0x062A60,  // the counter bytes of the random match's fighter set-up, +145 from its table
        0x062F90,  // the dispatch on +244 that runs for each fighter every pass
        0x062FB8,  // the lone RTS that the dispatch's table names
        // Of fighter blocks 3-5 and the first control-block module, the run passes only the
        // settings that the random match and request 0 pick and clear.
        0x05B4EC,  // the random match's first setting, picked from its table
        0x05B57C,  // its second setting, from the other table
        0x05B6B2,  // the picked settings cleared by request 0's common tail
        // The two standing tasks of the tool code, whose polls run every pass.
        0x06AF68,  // the WINDOW task's first handler, which polls in the same pass
        0x06AF86,  // its poll while the window system is off
        0x06C070,  // the COM TOOL task's first handler, which polls in the same pass
        0x06C086,  // its poll, stopped by the select-2 bit that the input reader never sets
    };
    for (uint32_t entry : native_entries)
        EXPECT_EQ(interpreted.count(entry), 0u) << "interpreted from $" << std::hex << entry;
}

// Natively and in the interpreter the game goes twice through the attract sequence and
// reaches the same state: the main loop running with the same main-flow step and the same task
// list.
TEST(IntegrationRun, InterpreterReachesTheSameGameState) {
    ScratchDir dir;
    std::vector<uint8_t> native = run_to_main_loop(dir, "native", {}).ram;
    std::vector<uint8_t> interp = run_to_main_loop(dir, "interp", {"--interp"}).ram;
    EXPECT_EQ(long_at(native, MAIN_FLOW_HANDLER), long_at(interp, MAIN_FLOW_HANDLER));
    // Each task block: handler, links and priority (the first ten bytes).
    for (uint32_t block = 0x100; block < TASK_BLOCKS_END; block += 0x100) {
        std::vector<uint8_t> a(native.begin() + block, native.begin() + block + 10);
        std::vector<uint8_t> b(interp.begin() + block, interp.begin() + block + 10);
        EXPECT_EQ(a, b) << "task block $" << std::hex << 0x100000 + block;
    }
    EXPECT_EQ(native[MAIN_PASS_ACTIVE], interp[MAIN_PASS_ACTIVE]);
    // The start-up's palette reload let all bands run again at its end.
    EXPECT_EQ(long_at(native, TASK_PAUSED_BANDS) >> 16, 0u);
    EXPECT_EQ(long_at(interp, TASK_PAUSED_BANDS) >> 16, 0u);
    // What the last pass queued: the offset word, the head of the queue and the saved width.
    auto queue_head = [](const std::vector<uint8_t>& ram) {
        std::vector<uint8_t> bytes(ram.begin() + TRANSFER_QUEUE_OFFSET,
                                   ram.begin() + TRANSFER_QUEUE_HEAD_END);
        bytes.insert(bytes.end(), ram.begin() + TRANSFER_WIDTH_SAVE,
                     ram.begin() + TRANSFER_WIDTH_SAVE + 2);
        return bytes;
    };
    EXPECT_EQ(queue_head(native), queue_head(interp));

    // The start-up commands $0004, $0003 and $0007; $0004 once more from the settings take-over
    // (the system settings that the power-on writes into backup RAM turn the game's sound
    // choice on); then the mode-1 sequence's opening sound ($003E: this run's region code is
    // not 0), its $18B9 and, once a drift object has stopped and signalled, $14B9 went out
    // through the ring, one a sent frame, and both runs leave the same sound block (each pass of
    // the attract sequence starts the game, and its sound, afresh).
    EXPECT_EQ(native[SOUND_RING_READ + 1], 14);
    EXPECT_EQ(native[SOUND_LAST_BYTE], 0xB9);
    EXPECT_TRUE(std::equal(native.begin() + SOUND_BLOCK, native.begin() + SOUND_BLOCK_END,
                           interp.begin() + SOUND_BLOCK));

    // The ranking tables and the toggle of the ranking display: two displays in two passes of the
    // attract sequence leave the toggle at 0.
    EXPECT_TRUE(std::equal(native.begin() + RANKING_TABLES, native.begin() + RANKING_TABLES_END,
                           interp.begin() + RANKING_TABLES));
    EXPECT_EQ(native[RANKING_DISPLAY_TOGGLE] << 8 | native[RANKING_DISPLAY_TOGGLE + 1], 0);

    // The fighters' command records of both players (the per-type commands and the shared
    // pairs), idle after every frame: the same in both runs.
    EXPECT_TRUE(std::equal(native.begin() + 0x22, native.begin() + 0x26, interp.begin() + 0x22));
    EXPECT_TRUE(std::equal(native.begin() + 0x9A, native.begin() + 0xAE, interp.begin() + 0x9A));

    // Both runs leave the same palette-slot records and buffers.
    EXPECT_TRUE(std::equal(native.begin() + PALETTE_BUFFERS, native.begin() + PALETTE_SLOTS_END,
                           interp.begin() + PALETTE_BUFFERS));
}

}  // namespace

// Vectors that point at no routine's exact entry, though at the slot of one: the reset PC with
// its high byte set, the vertical blank at a mirror of the system ROM, the timer with bit 24 set.
// Such a ROM runs (in the interpreter where the PC is no entry) and shows what --interp shows.
TEST(IntegrationRun, VectorsAtNoExactEntryRunAsInTheInterpreter) {
    ScratchDir dir;
    std::string roms = dir.file("roms");
    std::filesystem::copy(ROMS, roms);
    std::vector<uint8_t> sys = read_file(roms + "/sysmain.rom");
    ASSERT_EQ(sys.size(), 0x20000u);
    // The system ROM file holds its words low byte first.
    auto put_long = [&sys](uint32_t offset, uint32_t value) {
        for (uint32_t i = 0; i < 4; ++i) sys[offset + (i ^ 1)] = uint8_t(value >> (24 - 8 * i));
    };
    put_long(0x04, 0xFFC11002);
    put_long(0x64, 0x00C20438);
    put_long(0x68, 0x01C0043E);
    write_file(roms + "/sysmain.rom", sys);
    for (const char* engine : {"native", "interp"}) {
        std::vector<std::string> args = {"--rom-path", roms, "--headless", "--frames", "120",
                                         "--screenshot", "119:" + dir.file(engine) + ".png"};
        if (std::string(engine) == "interp") args.push_back("--interp");
        RunResult r = run_program(MG_MARROWGATE, args);
        ASSERT_EQ(r.status, 0) << engine << "\n" << r.err;
    }
    EXPECT_EQ(read_file(dir.file("native.png")), read_file(dir.file("interp.png")));
}
