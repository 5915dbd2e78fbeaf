| Stand-ins for system-ROM services that are not translated yet, each with the effect the
| callers on this run's path rely on.

        .section .at_C1871E,"ax"                | sys_run_message_list
        rts
