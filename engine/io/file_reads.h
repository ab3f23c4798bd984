#pragma once
// A record of the files the loaders read (pictures, skeletons and their atlases, sounds, fonts,
// whole files), kept only while switched on: a test run lists what it loaded this way. Any thread.
#include <string>
#include <vector>

void file_reads_record(bool on);
// Notes a file about to be read, by the path it is opened with; a no-op while the record is off.
void file_read_note(const std::string &abs_path);
// Every path noted since the record was switched on, each once, sorted.
std::vector<std::string> file_reads();
