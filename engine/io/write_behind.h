#pragma once
// The background writer: one thread that runs queued file jobs in the order they were queued, so a
// write and the rename after it stay ordered. It takes the encoding, writing and syncing that would
// otherwise hold up a frame.
//
// Every engine function that reads, lists or changes files in the save area, and every picture
// load, waits for the queued jobs first (io_writes_wait), so no reader sees a file half written
// and no later write overtakes an earlier one. Finding or reading an asset does not (asset_path,
// file_read_all_abs): the assets and the packs are never written behind. What a job reports, its debug lines and then its `done`, is shown on
// the thread that queued it at the next io_writes_report or wait: the engine reports once a frame
// and waits on every room change and at shutdown. Jobs still queued when the process exits are
// run before it ends.
#include <functional>

// Queued from the main thread. `work` runs on the writer and must use only what it holds (absolute
// paths, its own buffers); it returns whether it succeeded. `done` gets that answer back later.
void io_write_behind(std::function<bool()> work, std::function<void(bool ok)> done = {});

// Blocks until every queued job has run, then reports them when called from the thread that
// queued them. Only an atomic read when nothing is queued; nothing at all on the writer itself.
void io_writes_wait();
// Reports the jobs that have finished, without waiting.
void io_writes_report();
// Jobs queued and not finished yet.
int io_writes_pending();
