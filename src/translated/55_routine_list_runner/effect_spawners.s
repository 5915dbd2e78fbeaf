| Effect spawners named by routine-list records: spawn_launched_fragment_effect creates
| launched_fragment_effect ($042820); spawn_looping_effect loads looping_effect ($042984) and runs
| on into the fighter library's spawner at $044306 (priority $6000, the fighter as parent).

        .section .at_0442EC,"ax"
at_0442EC:                                      | spawn_launched_fragment_effect
        movea.l #0x42820,%a6
        move.w  #0x6000,%d7
        move.l  %a4,%d6
        jsr     0x126e.l                        | create_task
at_0442FE:
        rts
at_044300:                                      | spawn_looping_effect
        movea.l #0x42984,%a6
|@ chosen 0442EC 12 : the first handler, priority and parent loads
|@ chosen 044300 6 : the first handler load
