// Stand-ins for the game's common services (objects, tasks, the display list, text, sound,
// random numbers, palettes) in behaviour tests, recording every call the same way: the
// routine, the return address, the registers at the call, the bytes of the memory the service
// works on (an object's block) as the call found them, and what the stand-in wrote. A test
// chooses each stand-in's effect (none, one of `service_effects`, or its own) and compares the
// calls afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "core/cpu_state.h"
#include "game_checks.h"
#include "game_machine.h"

namespace services {

// The services, by the address of their routine.
// Tasks.
constexpr uint32_t CREATE_TASK = 0x00126E, SET_TASK_HANDLER = 0x0012E8, TASK_WAIT_FRAMES = 0x0012FC,
                   REMOVE_TASK = 0x001326, REQUEST_REMOVAL = 0x001362;
// Objects.
constexpr uint32_t INIT_OBJECT_FROM_RECORD = 0x0121C0, SET_OBJECT_ACTION = 0x00E9DC,
                   UPDATE_OBJECT = 0x00E9F8, VELOCITY_FROM_SPEED = 0x00EFA2, GRAVITY_STEP = 0x00EFCE,
                   WRAP_X = 0x01790E, APPLY_LAYER_SCROLL_X = 0x01799E, ADD_STAGE_SCROLL_X = 0x0188A8;
// The display list.
constexpr uint32_t ADD_TO_DISPLAY_LIST = 0x0024EE;
// Text.
constexpr uint32_t QUEUE_TEXT = 0x001686, QUEUE_TEXT_FONT_B = 0x00174E, QUEUE_TEXT_FONT_C = 0x0017D2,
                   DRAW_NUMBER = 0x0018DC, QUEUE_FILL_BLANK = 0x001A00;
// Sound.
constexpr uint32_t QUEUE_SOUND_COMMAND = 0x075302;
// Random numbers and arithmetic.
constexpr uint32_t RANDOM_NIBBLE = 0x072E76, RANDOM_BYTE = 0x072E80, MULTIPLY_FIXED = 0x072B82,
                   MULTIPLY_BY_COSINE = 0x072B8C, MULTIPLY_BY_SINE = 0x072B90;
// Palettes.
constexpr uint32_t LOAD_PALETTE_SET = 0x00FB44, START_SEQUENCE = 0x072EBE, START_CYCLE = 0x072EDE,
                   CLAIM_SLOT = 0x072EFE, RELEASE_SLOT = 0x072F4C;

// The system ROM's services that its screens and menus call: the screen clear, the frame wait,
// the message-list walk and the card command service.
constexpr uint32_t SYS_VRAM_CLEAR_RUN = 0xC13A3C, SYS_WAIT_FRAME = 0xC1870C, SYS_RUN_MESSAGE_LIST = 0xC1871E,
                   SYS_CARD_COMMAND = 0xC1334C;
// The system ROM's message list: its entries from SYS_MESSAGE_LIST up to the address in the long
// at SYS_MESSAGE_LIST_END; the byte at SYS_MESSAGE_LIST_LOCK is set while it is being written.
constexpr uint32_t SYS_MESSAGE_LIST = 0x10FF00, SYS_MESSAGE_LIST_END = 0x10FDBE,
                   SYS_MESSAGE_LIST_LOCK = 0x10FDC2;

// The bytes of an object's task block that the object services see (A4 at the call).
constexpr uint32_t BLOCK_SIZE = 256;

// One write a stand-in's effect made.
struct MemoryChange {
    uint32_t address;
    uint8_t size;  // 1, 2 or 4
    uint32_t value;
    bool operator==(const MemoryChange&) const = default;
};

// One call of a stood-in service.
struct ServiceCall {
    uint32_t routine;
    uint32_t return_address;
    std::array<uint32_t, 16> regs;  // D0-D7, A0-A7 at the call: REG_D0 + n, REG_A0 + n
    uint32_t memory_at = 0;         // where `memory` was read (0: the service watches none)
    std::vector<uint8_t> memory;    // the watched memory as the call found it
    std::vector<MemoryChange> changes;  // what the effect wrote, in order
    std::array<uint8_t, 8> flags{};     // X N Z V C S T and the interrupt mask at the call: FLAG_X + n
    std::vector<uint16_t> list;         // the message list the call took (stand_in_taking_list)

    uint32_t d(int n) const { return regs[n]; }
    uint32_t a(int n) const { return regs[8 + n]; }
    uint16_t word(int reg) const { return static_cast<uint16_t>(regs[reg]); }
    uint8_t byte(int reg) const { return static_cast<uint8_t>(regs[reg]); }
    // A byte or word of the watched memory, by its offset (a block's field).
    uint8_t memory8(uint32_t offset) const { return memory.at(offset); }
    uint16_t memory16(uint32_t offset) const {
        return static_cast<uint16_t>(memory.at(offset) << 8 | memory.at(offset + 1));
    }
    // A byte, word or long of the watched memory, by its address (a global the service reads).
    uint8_t watched8(uint32_t address) const { return memory8(address - memory_at); }
    uint16_t watched16(uint32_t address) const { return memory16(address - memory_at); }
    uint32_t watched32(uint32_t address) const {
        return static_cast<uint32_t>(watched16(address)) << 16 | watched16(address + 2);
    }
    // The condition codes at the call as the CCR byte (X N Z V C in bits 4-0).
    uint8_t ccr() const {
        return static_cast<uint8_t>(flags[FLAG_X] << 4 | flags[FLAG_N] << 3 | flags[FLAG_Z] << 2 | flags[FLAG_V] << 1 |
                                    flags[FLAG_C]);
    }
    RecordedCall recorded() const { return {routine, return_address}; }
};

void PrintTo(const ServiceCall& c, std::ostream* os);

// What an effect works with: the machine at the call and the call being recorded. Writes made
// through it are recorded as the call's changes.
struct ServiceContext {
    GameMachine& m;
    ServiceCall& call;

    uint32_t& d(int n) { return m.d(n); }
    uint32_t& a(int n) { return m.a(n); }
    uint8_t& flag(int index) { return m.flag(index); }
    uint8_t read8(uint32_t address) const { return m.read8(address); }
    uint16_t read16(uint32_t address) const { return m.read16(address); }
    uint32_t read32(uint32_t address) const { return m.read32(address); }
    void write8(uint32_t address, uint8_t value);
    void write16(uint32_t address, uint16_t value);
    void write32(uint32_t address, uint32_t value);
};

using ServiceEffect = std::function<void(ServiceContext&)>;

// The stand-ins of one test and the calls they recorded. Holds the machine by reference and is
// captured by the machine's stand-ins: keep both alive together, and do not copy it.
class GameServices {
public:
    explicit GameServices(GameMachine& m) : m_(&m) {}
    // For a folder's record that derives from this one: attach before the first stand_in.
    GameServices() = default;
    void attach(GameMachine& m) { m_ = &m; }
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
    // `s = {}` empties a record in place (its address, which the stand-ins hold, stays); attach
    // and stand in again after it.
    GameServices& operator=(GameServices&&) = default;

    // Stands in `routine`: each call is recorded, with BLOCK_SIZE bytes from A4 when
    // `watches_block`, then `effect` runs (none: a lone RTS) and `cycles` are charged.
    // Standing in a routine again replaces its effect.
    GameServices& stand_in(uint32_t routine, ServiceEffect effect = nullptr, int64_t cycles = 16,
                           bool watches_block = false);
    // Stands in `routine` as stand_in does, recording the `size` bytes from `address` instead of
    // a block: the globals that the service reads or the test wants to see as the call found
    // them (read back with ServiceCall::watched8/16/32).
    GameServices& stand_in_watching(uint32_t routine, uint32_t address, uint32_t size,
                                    ServiceEffect effect = nullptr, int64_t cycles = 16);
    // Stands in `routine` as a service that takes the system ROM's message list (the list walk
    // and the frame wait, whose vertical blank walks it): each call records the list's words as
    // it found them (ServiceCall::list) and leaves the list empty, its end back at
    // SYS_MESSAGE_LIST, before `effect` runs. The second form also watches `size` bytes from
    // `address`, as stand_in_watching does.
    GameServices& stand_in_taking_list(uint32_t routine, ServiceEffect effect = nullptr, int64_t cycles = 16);
    GameServices& stand_in_taking_list_watching(uint32_t routine, uint32_t address, uint32_t size,
                                                ServiceEffect effect = nullptr, int64_t cycles = 16);

    // Groups of stand-ins that only record (the object services watch the block at A4); a test
    // then chooses effects with stand_in. Each returns *this so that they chain.
    GameServices& object_services();   // init_object_from_record, set_object_action,
                                        // update_object, apply_layer_scroll_x, add_stage_scroll_x
    GameServices& display_services();  // add_to_display_list
    GameServices& task_services();     // create_task, remove_task, request_removal,
                                        // set_task_handler, task_wait_frames
    GameServices& text_services();     // queue_text (fonts A-C), draw_number, queue_fill_blank
    GameServices& sound_services();    // queue_sound_command
    GameServices& random_services();   // random_byte and random_nibble hand out random_values
    GameServices& palette_services();  // load_palette_set, start_sequence, start_cycle,
                                        // claim_slot, release_slot
    // All of the above.
    GameServices& all();

    // The values random_byte and random_nibble return in D0, in order; 0 once none are left.
    std::deque<uint32_t> random_values;

    const std::vector<ServiceCall>& calls() const { return calls_; }
    std::vector<ServiceCall> calls_to(uint32_t routine) const;
    int count(uint32_t routine) const;
    // The routines reached, in order.
    std::vector<uint32_t> routines() const;
    // Where each call went and returned to, for comparing whole lists (game_checks.h).
    std::vector<RecordedCall> recorded() const;
    // Register `reg` (REG_D0 + n, REG_A0 + n) at each call of `routine`; its low word or byte.
    std::vector<uint32_t> registers(uint32_t routine, int reg) const;
    std::vector<uint16_t> words(uint32_t routine, int reg) const;
    std::vector<uint8_t> bytes(uint32_t routine, int reg) const;
    // The byte, word or long at `address` as each call of `routine` found it (a watched place).
    std::vector<uint8_t> watched8(uint32_t routine, uint32_t address) const;
    std::vector<uint16_t> watched16(uint32_t routine, uint32_t address) const;
    std::vector<uint32_t> watched32(uint32_t routine, uint32_t address) const;
    // The byte at `offset` of the block each call of `routine` recorded (a stand-in that reads
    // the block at A4).
    std::vector<uint8_t> block8(uint32_t routine, uint32_t offset) const;
    // The message list each call of `routine` took (stand_in_taking_list).
    std::vector<std::vector<uint16_t>> lists(uint32_t routine) const;
    void clear() { calls_.clear(); }

private:
    // Where a stand-in reads the memory it records: the block at A4, a fixed place, or none;
    // and whether it takes the message list.
    struct Watch {
        bool block = false;
        uint32_t address = 0, size = 0;
        bool takes_list = false;
    };
    GameServices& stand_in_recording(uint32_t routine, ServiceEffect effect, int64_t cycles, Watch watch);

    GameMachine* m_ = nullptr;
    std::vector<ServiceCall> calls_;
};

// The words of the system ROM's message list as it stands (SYS_MESSAGE_LIST up to its end).
std::vector<uint16_t> message_list(const GameMachine& m);

// Bit 6 of the object flags (+127) was set in the block at every set_object_action: the game
// sets it before each action start.
bool every_action_flagged(const GameServices& s);

// Effects that the callers of the services rely on, for a test to choose.
namespace service_effects {

// D0 = value (and nothing else).
ServiceEffect returns_d0(uint32_t value);
// D0 = the next of `values` (0 when empty), the queue held by the caller.
ServiceEffect hands_out(std::deque<uint32_t>& values);
// update_object's movement: +32, +36 and +40 of the block at A4 each gain the long velocity at
// +52, +56 and +60.
ServiceEffect moves_by_velocities();
// init_object_from_record's clearing of the velocities +52 to +63 of the block at A4.
ServiceEffect clears_velocities();
// set_object_action's animation start: +96 = D0.w, +106 and +126 cleared.
ServiceEffect starts_action();
// set_object_action as tests that count action starts want it: the animation's end flag (bit 7
// of +126) cleared as the game does, and bit 6 of +127 cleared as well, so that each start must
// set it again.
ServiceEffect clears_end_and_action_flags();
// apply_layer_scroll_x's answer: on screen D0 = 0 with Z set, off screen D0 = -1 with N set.
ServiceEffect answers_visible(const bool& visible);
// Runs `first`, then `second`.
ServiceEffect both(ServiceEffect first, ServiceEffect second);

}  // namespace service_effects

}  // namespace services
