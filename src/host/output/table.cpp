#include "host/output/table.h"

#include <cstring>

#include "core/shown_text.h"

const OutputKind* find_output_kind(const char* option) {
    for (const OutputKind& kind : OUTPUT_KINDS)
        if (std::strcmp(option, kind.option) == 0) return &kind;
    return nullptr;
}

std::vector<RequestedOutput> requested_outputs(const DriverOptions& options) {
    std::vector<RequestedOutput> outputs;
    for (const OutputKind& kind : OUTPUT_KINDS) {
        if (kind.file) {
            if (const char* path = options.*kind.file) outputs.push_back(RequestedOutput{&kind, path, -1});
            continue;
        }
        for (int i = 0; i < options.screenshot_count; ++i)
            outputs.push_back(RequestedOutput{&kind, options.screenshots[i].path, options.screenshots[i].frame});
    }
    return outputs;
}

std::string shown_output(const RequestedOutput& output) {
    std::string text = std::string(output.kind->option) + " ";
    if (!output.kind->file) text += std::to_string(output.frame) + ":";
    return text + shown_name(output.path);
}
