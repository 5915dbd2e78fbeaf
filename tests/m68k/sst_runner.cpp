// Runs the single-instruction state tests (JSON) with the per-test notes applied.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/m68k/m68k.h"
#include "json_reader.h"
#include "oracle.h"
#include "test_memory.h"

namespace {

// A missing key reads as 0, the same as a stored 0. The value is cut to its low 32 bits.
uint32_t number(const JsonValue& obj, const char* key) {
    const JsonValue* v = obj.get(key);
    return v ? static_cast<uint32_t>(v->integer) : 0;
}

// A7 has no entry of its own: the data gives both stack pointers, and SR decides which of them is
// active.
CpuSnapshot state_from(const JsonValue& s) {
    CpuSnapshot c{};
    static const char* const dn[8] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    static const char* const an[7] = {"a0", "a1", "a2", "a3", "a4", "a5", "a6"};
    for (int i = 0; i < 8; ++i) c.d[i] = number(s, dn[i]);
    for (int i = 0; i < 7; ++i) c.a[i] = number(s, an[i]);
    c.usp = number(s, "usp");
    c.ssp = number(s, "ssp");
    c.sr = number(s, "sr");
    c.pc = number(s, "pc");
    return c;
}

struct Expectations {
    int cycles;
    uint32_t sr_ignore = 0;
    bool compare_ram = true;
    bool compare_state = true;
};

Expectations expectations_for(const std::string& key, int length, const SstNotes& notes) {
    Expectations e{length};
    // A test may have several notes and all of them apply: SR masks of 4 and 1 add up to 5, while
    // of two "cycles" notes the one visited last wins.
    auto range = notes.equal_range(key);
    for (auto it = range.first; it != range.second; ++it) {
        const SstNote& n = it->second;
        if (n.kind == "cycles") e.cycles = n.design_cycles;
        else if (n.kind == "skip-sr-bits") e.sr_ignore |= n.sr_mask;
        else if (n.kind == "skip-ram") e.compare_ram = false;
        else if (n.kind == "skip-state") e.compare_state = false;
    }
    return e;
}

std::string run_test(const JsonValue& test, const std::string& group, const SstNotes& notes, std::string* disassembly) {
    const JsonValue* initial = test.get("initial");
    const JsonValue* final_json = test.get("final");
    const JsonValue* name = test.get("name");
    // The message is returned as a difference, so the caller counts the test as failed. The
    // disassembly stays empty in that case.
    if (!initial || !final_json || !name) return " malformed test;";
    Expectations e = expectations_for(group + "\t" + name->text, static_cast<int>(number(test, "length")), notes);

    // Has to come before the pokes, because a reset discards everything written earlier. Unseeded,
    // so an address the test doesn't list reads as 0.
    test_memory_reset(0, false);
    if (const JsonValue* ram = initial->get("ram"))
        for (const JsonValue& pair : ram->items)
            test_memory_poke(static_cast<uint32_t>(pair.items[0].integer), static_cast<uint8_t>(pair.items[1].integer));
    CpuSnapshot start = state_from(*initial);
    // The data's PC is two words past the opcode (the prefetch); this core starts at the opcode.
    start.pc -= 4;
    // For an opcode at $1000 the data says PC $1004 and the core is loaded with $1000. After a
    // two-byte instruction the core stands at $1002, which is compared as $1006.
    load_core(start);
    *disassembly = disassemble_at(start.pc);
    // Fetched before the step, since the instruction may overwrite its own opcode. The STOP check
    // below needs the word that was executed.
    uint16_t opcode = static_cast<uint16_t>(m68k_read_disassembler_16(start.pc));
    int cycles = m68k_execute(1);

    std::string diff;
    if (cycles != e.cycles) diff += " cycles want " + std::to_string(e.cycles) + " got " + std::to_string(cycles) + ";";
    // Cycles are already checked here, so "skip-state" still tests the timing. Returning now
    // leaves out the RAM comparison as well, whatever compare_ram says.
    if (!e.compare_state) return diff;
    CpuSnapshot got = read_core();
    // A STOP that ran stays on its own PC in the data (no prefetch follows); otherwise the
    // data's PC is ours plus the two prefetched words.
    bool stop_ran = opcode == 0x4E72 && (start.sr & 0x2000);
    // STOP is privileged: with the S bit ($2000) clear in the starting SR it raises an exception
    // instead of stopping, and the PC then gets the usual 4 added.
    if (!stop_ran) got.pc += 4;
    diff += compare_states(state_from(*final_json), got, e.sr_ignore);
    // Checks just the addresses listed in the final state. A stray write to any other address
    // isn't reported here.
    if (e.compare_ram) {
        if (const JsonValue* ram = final_json->get("ram")) {
            for (const JsonValue& pair : ram->items) {
                uint32_t a = static_cast<uint32_t>(pair.items[0].integer);
                uint8_t want = static_cast<uint8_t>(pair.items[1].integer);
                uint8_t have = test_memory_peek(a);
                if (want != have) {
                    char buf[64];
                    snprintf(buf, sizeof buf, " ram %06X want %02X got %02X;", a, want, have);
                    diff += buf;
                }
            }
        }
    }
    return diff;
}

}  // namespace

// Adds to the notes already in the map and returns false only when the file can't be opened. Rows
// with fewer than eight columns are skipped silently.
bool read_sst_notes(const std::string& path, SstNotes* notes) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string field;
        while (std::getline(ss, field, '\t')) f.push_back(field);
        // getline yields no field after a trailing tab, so a row whose eighth column is empty
        // counts as seven and is skipped.
        if (f.size() < 8) continue;
        SstNote n;
        n.kind = f[2];
        n.design_cycles = f[4] == "-" ? -1 : atoi(f[4].c_str());
        n.sr_mask = f[6] == "-" ? 0 : static_cast<uint32_t>(strtoul(f[6].c_str(), nullptr, 16));
        // The key must be built exactly as run_test builds it, group, tab, test name, or the note
        // is never found.
        notes->emplace(f[0] + "\t" + f[1], n);
    }
    return true;
}

// False means that the file couldn't be read or parsed. Failing tests still return true and show
// in the counters, which are added to and not reset, so one result can gather several files.
bool run_sst_file(const std::string& path, const std::string& group, const SstNotes& notes, FileResult* result,
                  int max_reports) {
    std::string text, error;
    if (!read_gzip_file(path, &text)) return false;
    JsonValue doc;
    if (!json_parse(text, &doc, &error)) {
        printf("  %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    int reports = 0;
    for (const JsonValue& test : doc.items) {
        std::string disassembly;
        std::string diff = run_test(test, group, notes, &disassembly);
        if (diff.empty()) {
            ++result->passed;
            continue;
        }
        ++result->failed;
        // Counts each failure but prints just the first max_reports of them. The name can be null
        // here, because a malformed test also ends up as a failure.
        if (reports++ < max_reports) {
            const JsonValue* name = test.get("name");
            printf("  FAIL %s (%s):%s\n", name ? name->text.c_str() : "?", disassembly.c_str(), diff.c_str());
        }
    }
    return true;
}
