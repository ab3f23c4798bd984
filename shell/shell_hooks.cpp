/*
 * Holds the single hook table, made with empty hooks on first use.
 */
#include "shell/shell_hooks.h"

ShellHooks& shell_hooks() {
    static ShellHooks h;
    return h;
}
