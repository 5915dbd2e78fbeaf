#include "game_services.h"

#include <algorithm>
#include <utility>

#include "core/cpu_state.h"

namespace services {

namespace {

// What `read` gives for each call of `routine`, in order.
template <typename T, typename Read>
std::vector<T> of_each_call(const std::vector<ServiceCall>& calls, uint32_t routine, Read read) {
    std::vector<T> found;
    for (const ServiceCall& c : calls) {
        if (c.routine == routine) found.push_back(read(c));
    }
    return found;
}

}  // namespace

void PrintTo(const ServiceCall& c, std::ostream* os) {
    *os << std::hex << "{$" << c.routine << " ret $" << c.return_address << " D0 $" << c.d(0)
        << " A0 $" << c.a(0) << " A4 $" << c.a(4) << " writes " << std::dec << c.changes.size() << "}";
}

std::vector<uint16_t> message_list(const GameMachine& m) {
    std::vector<uint16_t> words;
    // The end is exclusive and is read again on each pass; an end of $10FF04 gives the words at
    // $10FF00 and $10FF02, and one at or below the start gives none.
    for (uint32_t at = SYS_MESSAGE_LIST; at < m.read32(SYS_MESSAGE_LIST_END); at += 2) words.push_back(m.read16(at));
    return words;
}

// Only writes made through the context are recorded; registers, flags and writes made directly on
// m leave no entry in changes.
void ServiceContext::write8(uint32_t address, uint8_t value) {
    m.write8(address, value);
    call.changes.push_back({address, 1, value});
}

void ServiceContext::write16(uint32_t address, uint16_t value) {
    m.write16(address, value);
    call.changes.push_back({address, 2, value});
}

void ServiceContext::write32(uint32_t address, uint32_t value) {
    m.write32(address, value);
    call.changes.push_back({address, 4, value});
}

GameServices& GameServices::stand_in(uint32_t routine, ServiceEffect effect, int64_t cycles,
                                     bool watches_block) {
    // A size of 0 records no memory. For a block the address stays 0, since A4 is read at each
    // call.
    return stand_in_recording(routine, std::move(effect), cycles, {watches_block, 0, watches_block ? BLOCK_SIZE : 0});
}

GameServices& GameServices::stand_in_watching(uint32_t routine, uint32_t address, uint32_t size,
                                              ServiceEffect effect, int64_t cycles) {
    return stand_in_recording(routine, std::move(effect), cycles, {false, address, size});
}

GameServices& GameServices::stand_in_taking_list(uint32_t routine, ServiceEffect effect, int64_t cycles) {
    return stand_in_taking_list_watching(routine, 0, 0, std::move(effect), cycles);
}

GameServices& GameServices::stand_in_taking_list_watching(uint32_t routine, uint32_t address, uint32_t size,
                                                          ServiceEffect effect, int64_t cycles) {
    return stand_in_recording(
        routine,
        [effect = std::move(effect)](ServiceContext& c) {
            // The list has already been copied by stand_in_recording, so emptying it loses
            // nothing. This write goes through the context and is therefore the first entry in the
            // call's changes.
            c.write32(SYS_MESSAGE_LIST_END, SYS_MESSAGE_LIST);
            if (effect) effect(c);
        },
        cycles, {false, address, size, true});
}

GameServices& GameServices::stand_in_recording(uint32_t routine, ServiceEffect effect, int64_t cycles,
                                               Watch watch) {
    m_->stand_in(
        routine,
        [this, routine, effect = std::move(effect), watch](GameMachine& g) {
            // The machine pops the return address only after the effect, so it is still on top of
            // the stack here.
            ServiceCall call{routine, g.read32(g.a(7)), {}, 0, {}, {}, {}, {}};
            std::copy(cpu.m68k_regs, cpu.m68k_regs + 16, call.regs.begin());
            std::copy(cpu.m68k_flags, cpu.m68k_flags + 8, call.flags.begin());
            if (watch.size) {
                call.memory_at = watch.block ? g.a(4) : watch.address;
                for (uint32_t i = 0; i < watch.size; ++i) call.memory.push_back(g.read8(call.memory_at + i));
            }
            if (watch.takes_list) call.list = message_list(g);
            // Stored before the effect runs, so that calls the effect adds come after this one.
            calls_.push_back(std::move(call));
            if (effect) {
                // The effect records into its own copy: an effect may itself add calls.
                ServiceCall recorded = calls_.back();
                // An index stays valid when an added call makes calls_ reallocate, where a
                // reference would not.
                const size_t index = calls_.size() - 1;
                ServiceContext context{g, recorded};
                effect(context);
                // Only the changes go back; other edits the effect makes to its copy of the call
                // are dropped.
                calls_[index].changes = std::move(recorded.changes);
            }
        },
        cycles);
    return *this;
}

// Standing in a group replaces effects chosen earlier for its routines, so choose effects
// afterwards.
GameServices& GameServices::object_services() {
    for (uint32_t routine : {INIT_OBJECT_FROM_RECORD, SET_OBJECT_ACTION, UPDATE_OBJECT,
                             APPLY_LAYER_SCROLL_X, ADD_STAGE_SCROLL_X}) {
        stand_in(routine, nullptr, 16, true);
    }
    return *this;
}

GameServices& GameServices::display_services() { return stand_in(ADD_TO_DISPLAY_LIST, nullptr, 16, true); }

GameServices& GameServices::task_services() {
    for (uint32_t routine : {CREATE_TASK, REMOVE_TASK, REQUEST_REMOVAL, SET_TASK_HANDLER, TASK_WAIT_FRAMES}) {
        stand_in(routine);
    }
    return *this;
}

GameServices& GameServices::text_services() {
    for (uint32_t routine : {QUEUE_TEXT, QUEUE_TEXT_FONT_B, QUEUE_TEXT_FONT_C, DRAW_NUMBER, QUEUE_FILL_BLANK}) {
        stand_in(routine);
    }
    return *this;
}

GameServices& GameServices::sound_services() { return stand_in(QUEUE_SOUND_COMMAND); }

GameServices& GameServices::random_services() {
    // Both routines draw from one queue: with 5 and 9 queued, a byte call and then a nibble call
    // get 5 and 9. The values are handed out unmasked.
    stand_in(RANDOM_BYTE, service_effects::hands_out(random_values));
    return stand_in(RANDOM_NIBBLE, service_effects::hands_out(random_values));
}

GameServices& GameServices::palette_services() {
    for (uint32_t routine : {LOAD_PALETTE_SET, START_SEQUENCE, START_CYCLE, CLAIM_SLOT, RELEASE_SLOT}) {
        stand_in(routine);
    }
    return *this;
}

GameServices& GameServices::all() {
    return object_services()
        .display_services()
        .task_services()
        .text_services()
        .sound_services()
        .random_services()
        .palette_services();
}

std::vector<ServiceCall> GameServices::calls_to(uint32_t routine) const {
    std::vector<ServiceCall> found;
    for (const ServiceCall& c : calls_) {
        if (c.routine == routine) found.push_back(c);
    }
    return found;
}

int GameServices::count(uint32_t routine) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [routine](const ServiceCall& c) { return c.routine == routine; }));
}

std::vector<uint32_t> GameServices::routines() const {
    std::vector<uint32_t> found;
    for (const ServiceCall& c : calls_) found.push_back(c.routine);
    return found;
}

std::vector<RecordedCall> GameServices::recorded() const {
    std::vector<RecordedCall> found;
    for (const ServiceCall& c : calls_) found.push_back(c.recorded());
    return found;
}

std::vector<uint32_t> GameServices::registers(uint32_t routine, int reg) const {
    std::vector<uint32_t> found;
    for (const ServiceCall& c : calls_) {
        // reg indexes the saved array without a check and must be 0 to 15; A4 is 12.
        if (c.routine == routine) found.push_back(c.regs[reg]);
    }
    return found;
}

std::vector<uint16_t> GameServices::words(uint32_t routine, int reg) const {
    std::vector<uint16_t> found;
    for (uint32_t value : registers(routine, reg)) found.push_back(static_cast<uint16_t>(value));
    return found;
}

std::vector<uint8_t> GameServices::bytes(uint32_t routine, int reg) const {
    std::vector<uint8_t> found;
    for (uint32_t value : registers(routine, reg)) found.push_back(static_cast<uint8_t>(value));
    return found;
}

std::vector<uint8_t> GameServices::watched8(uint32_t routine, uint32_t address) const {
    // The address must lie in the watched range. With 4 bytes watched from $100200, $100202 reads
    // offset 2, while $1001FF wraps to a huge offset and vector::at throws.
    return of_each_call<uint8_t>(calls_, routine, [address](const ServiceCall& c) { return c.watched8(address); });
}

std::vector<uint8_t> GameServices::block8(uint32_t routine, uint32_t offset) const {
    return of_each_call<uint8_t>(calls_, routine, [offset](const ServiceCall& c) { return c.memory8(offset); });
}

std::vector<uint16_t> GameServices::watched16(uint32_t routine, uint32_t address) const {
    return of_each_call<uint16_t>(calls_, routine, [address](const ServiceCall& c) { return c.watched16(address); });
}

std::vector<uint32_t> GameServices::watched32(uint32_t routine, uint32_t address) const {
    return of_each_call<uint32_t>(calls_, routine, [address](const ServiceCall& c) { return c.watched32(address); });
}

std::vector<std::vector<uint16_t>> GameServices::lists(uint32_t routine) const {
    std::vector<std::vector<uint16_t>> found;
    for (const ServiceCall& c : calls_) {
        if (c.routine == routine) found.push_back(c.list);
    }
    return found;
}

bool every_action_flagged(const GameServices& s) {
    for (const ServiceCall& c : s.calls_to(SET_OBJECT_ACTION)) {
        if (!(c.memory8(127) & 0x40)) return false;
    }
    return true;
}

namespace service_effects {

ServiceEffect returns_d0(uint32_t value) {
    return [value](ServiceContext& c) { c.d(0) = value; };
}

ServiceEffect hands_out(std::deque<uint32_t>& values) {
    return [&values](ServiceContext& c) {
        uint32_t value = 0;
        if (!values.empty()) {
            value = values.front();
            values.pop_front();
        }
        c.d(0) = value;
    };
}

ServiceEffect moves_by_velocities() {
    return [](ServiceContext& c) {
        const uint32_t block = c.a(4);
        for (uint32_t field : {32u, 36u, 40u}) {
            // Each velocity lies 20 bytes after its position, +52 for +32. Unsigned addition
            // wraps, so a negative velocity works: $00010000 plus $FFFFFFFF gives $0000FFFF.
            c.write32(block + field, c.read32(block + field) + c.read32(block + field + 20));
        }
    };
}

ServiceEffect clears_velocities() {
    return [](ServiceContext& c) {
        for (uint32_t field : {52u, 56u, 60u}) c.write32(c.a(4) + field, 0);
    };
}

ServiceEffect starts_action() {
    return [](ServiceContext& c) {
        const uint32_t block = c.a(4);
        c.write16(block + 96, static_cast<uint16_t>(c.d(0)));
        c.write8(block + 106, 0);
        c.write8(block + 126, 0);
    };
}

ServiceEffect clears_end_and_action_flags() {
    return [](ServiceContext& c) {
        const uint32_t block = c.a(4);
        // The masks spare the other bits: $C1 becomes $41 at +126 and $81 at +127.
        c.write8(block + 126, c.read8(block + 126) & 0x7F);
        c.write8(block + 127, c.read8(block + 127) & 0xBF);
    };
}

ServiceEffect answers_visible(const bool& visible) {
    return [&visible](ServiceContext& c) {
        c.d(0) = visible ? 0 : 0xFFFFFFFF;
        c.m.flag(FLAG_Z) = visible ? 1 : 0;
        c.m.flag(FLAG_N) = visible ? 0 : 1;
    };
}

// Neither effect may be null, as calling an empty std::function throws. The second sees the
// registers and memory the first left.
ServiceEffect both(ServiceEffect first, ServiceEffect second) {
    return [first = std::move(first), second = std::move(second)](ServiceContext& c) {
        first(c);
        second(c);
    };
}

}  // namespace service_effects

}  // namespace services
