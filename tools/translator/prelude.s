| Assembled in front of every reconstructed source: the assembler must encode exactly what the
| source says, so it may not turn MOVE, ADD or SUB into their quick forms on its own.
        .opt    noquick
